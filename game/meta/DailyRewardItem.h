#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"
#include "game/core/GameData.h"
#include "game/meta/ItemType.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class VLButton;

// One prize of the daily-reward row: coins or a skin, with its marks for
// taken in this cycle, claimable now, or still to come.
class DailyRewardItem : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> coin;  // shown for a coin prize
    engine::Ref<engine::GameObject> gift;  // shown for a skin prize
    engine::Ref<engine::GameObject> claimed;
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::ui::Label> coinVal;
    engine::Ref<VLButton> button;             // claims the prize of this day
    engine::Ref<engine::ui::Image> giftIcon;  // the skin's picture, under gift
    ITEM_TYPE type = ITEM_TYPE::COIN;
    int val = 0;  // coins
    Skin skinEnum = Skin::Default;

    // The prize, shown as what it gives (the amount, or the skin's picture).
    void InitCoin(int value);
    void InitSkin(Skin id);
    // status > 0: taken in this cycle; 0: today's; < 0: a later day. Today's
    // prize is live and marked only while canClaim holds.
    void SetStatus(int status, bool canClaim);
};

}  // namespace game
