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

// One slot of the prize wheel: a sum of coins or a skin.
class RouletteItem : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> coin;  // shown for a coin prize
    engine::Ref<engine::GameObject> skin;  // shown for a skin prize
    engine::Ref<engine::ui::Label> valueText;
    engine::Ref<engine::ui::Image> skinIcon;  // the skin's picture, under skin
    ITEM_TYPE type = ITEM_TYPE::COIN;
    int value = 0;  // coins
    Skin skinEnum = Skin::Default;

    // A coin prize of val, its amount written on the slot.
    void InitCoin(int val);
    // The skin id as the prize, shown as its picture; no amount.
    void InitSkin(Skin id);
};

}  // namespace game
