#pragma once

namespace game {

// What one prize of the wheel or of the daily row gives.
enum class ITEM_TYPE : int {
    COIN = 0,
    SKIN = 1,
};

}  // namespace game
