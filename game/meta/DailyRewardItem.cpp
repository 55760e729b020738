/*
 * Holds one prize of the daily row and draws it: an Init method sets the kind and its picture, and
 * SetStatus then sets the marks and the button.
 */
#include "game/meta/DailyRewardItem.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/PrizePictures.h"
#include "game/ui/UiSprites.h"
#include "game/ui/VLButton.h"
#include "game/util/Utils.h"

namespace game {

void DailyRewardItem::InitCoin(int value) {
    val = value;
    type = ITEM_TYPE::COIN;
    if (coin)
        coin->SetActive(true);
    if (gift)
        gift->SetActive(false);
    if (coinVal)
        coinVal->text = Utils::ToFormatString(value);
}

// val keeps an earlier amount, so type has to be checked before val or skinEnum is used.
void DailyRewardItem::InitSkin(Skin id) {
    skinEnum = id;
    type = ITEM_TYPE::SKIN;
    if (coin)
        coin->SetActive(false);
    if (gift)
        gift->SetActive(true);
    if (giftIcon)
        giftIcon->sprite = world().System<UiSprites>().Get(PrizePictures::Skin(id));
    if (coinVal)
        coinVal->text = "SKIN";
}

void DailyRewardItem::SetStatus(int status, bool canClaim) {
    // While the wait runs, today's prize shows neither mark and its button is off, just like a
    // later day.
    const bool today = status == 0 && canClaim;
    if (VLButton* live = button.Get())
        live->interactable = today;
    if (claimed)
        claimed->SetActive(status > 0);
    if (claimable)
        claimable->SetActive(today);
}

}  // namespace game
