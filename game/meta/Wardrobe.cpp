/*
 * Reads and writes skin and backpack state directly in the UserData passed in, choosing the skin
 * or the backpack fields by type. Ownership is a list of ints indexed by id, where 1 means owned,
 * and it may be shorter than the range of ids. Saving is left to the caller.
 */
#include "game/meta/Wardrobe.h"

#include <vector>

namespace game {

namespace {

using BUTTON_TYPE = ShopButton::BUTTON_TYPE;

// The ids an unlock list may hold: Default...Skin17, BACKPACK1...BACKPACK8.
int IdCount(BUTTON_TYPE type) {
    return type == BUTTON_TYPE::SKIN ? kSkinValueCount - 1 : kBackpackValueCount - 1;
}

std::vector<int>& List(UserData& user, BUTTON_TYPE type) {
    return type == BUTTON_TYPE::SKIN ? user.skinStatus1 : user.backPackStatus1;
}

}  // namespace

namespace Wardrobe {

int Status(const UserData& user, BUTTON_TYPE type, int id) {
    const std::vector<int>& list = type == BUTTON_TYPE::SKIN ? user.skinStatus1 : user.backPackStatus1;
    if (id < 0 || static_cast<std::size_t>(id) >= list.size())
        return 0;
    return list[static_cast<std::size_t>(id)] == 1 ? 1 : 0;
}

bool Own(UserData& user, BUTTON_TYPE type, int id) {
    if (id < 0 || id >= IdCount(type))
        return false;
    std::vector<int>& list = List(user, type);
    // The list grows on demand: with 3 entries and id 5 it becomes 6 long, and the new entries 3
    // and 4 stay 0, locked.
    if (list.size() <= static_cast<std::size_t>(id))
        list.resize(static_cast<std::size_t>(id) + 1, 0);
    list[static_cast<std::size_t>(id)] = 1;
    return true;
}

// Checks neither range nor ownership, so the caller must do that first, as Tab::SelectItem does
// with its Status test.
void Wear(UserData& user, BUTTON_TYPE type, int id) {
    if (type == BUTTON_TYPE::SKIN) {
        user.currentSkin1 = static_cast<Skin>(id);
    } else {
        user.currentBackpack = static_cast<BACKPACK>(id);
    }
}

bool IsWorn(const UserData& user, BUTTON_TYPE type, int id) {
    return type == BUTTON_TYPE::SKIN ? static_cast<int>(user.currentSkin1) == id
                                     : static_cast<int>(user.currentBackpack) == id;
}

}  // namespace Wardrobe

}  // namespace game
