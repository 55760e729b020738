#pragma once

#include <string>
#include <string_view>

namespace game {

// The player's typed name made safe to show. The name reaches rich-text
// labels (the name tag over the player, the leaderboard row), where a "<"
// could start a color, size or link tag, a control character could break
// the line and a long name could push the rest of the row away. Every label
// that shows the name passes it through ForRichText; the name field stores
// what Clean leaves.
class PlayerNameText {
public:
    // Longest name kept, in code points.
    static constexpr int kMaxLength = 20;

    // The name without invalid UTF-8, control and invisible formatting
    // characters (C0 and C1 controls, DEL, line and paragraph separators,
    // bidirectional overrides and isolates, zero-width spaces, byte-order
    // marks), with leading and trailing spaces removed and cut to kMaxLength
    // code points. The emoji joiner stays, so joined emoji keep their look.
    static std::string Clean(std::string_view name);

    // Clean(name) written so that a rich-text label shows it literally and
    // in the label's own look: no tag can begin inside it, and an open tag
    // around it is neither closed nor changed by it.
    static std::string ForRichText(std::string_view name);

    // Markup in text is shown as typed; nothing else is changed.
    static std::string EscapeMarkup(std::string_view text);
};

}  // namespace game
