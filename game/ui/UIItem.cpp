/*
 * Fills an item cell from a code name and a quantity, skipping a missing label or icon.
 */
#include "game/ui/UIItem.h"

#include "game/util/Utils.h"

namespace game {

void UIItem::Init(const std::string& codeName, std::int64_t quantity) {
    CodeName = codeName;
    if (UILabel* label = QuantityLb.Get())
        label->SetText(Utils::ToFormatString(quantity));
    if (UISprite* icon = ItemIcon.Get()) {
        icon->SetSprite(codeName);
        // Follows SetSprite() so that the size is taken from the new picture.
        if (PixelPerfect)
            icon->MakePixelPerfect();
    }
}

}  // namespace game
