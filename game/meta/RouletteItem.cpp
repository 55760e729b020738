/*
 * Fills one wheel slot with a coin sum or a skin, switching the matching part on and the other
 * off.
 */
#include "game/meta/RouletteItem.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/PrizePictures.h"
#include "game/ui/UiSprites.h"
#include "game/util/Utils.h"

namespace game {

void RouletteItem::InitCoin(int val) {
    type = ITEM_TYPE::COIN;
    // skinEnum keeps its old content here, as value does in InitSkin, so type must be read first.
    value = val;
    if (coin)
        coin->SetActive(true);
    if (skin)
        skin->SetActive(false);
    if (valueText)
        valueText->text = Utils::ToFormatString(val);
}

void RouletteItem::InitSkin(Skin id) {
    skinEnum = id;
    type = ITEM_TYPE::SKIN;
    if (coin)
        coin->SetActive(false);
    if (skin)
        skin->SetActive(true);
    if (skinIcon)
        skinIcon->sprite = world().System<UiSprites>().Get(PrizePictures::Skin(id));
    if (valueText)
        valueText->text.clear();
}

}  // namespace game
