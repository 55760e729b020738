/*
 * Edits one line of UTF-8 text with a caret. The caret counts code points while the string is cut
 * and spliced by bytes, so ByteOffset converts at each edit. Typed text and deletions go through
 * SetText, which limits the length, keeps the caret in range, redraws and then notifies. Focus is
 * requested from the UiSystem, which answers through OnFocusGained and OnFocusLost.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {

// Byte offset of the code point with the given index.
std::size_t ByteOffset(std::string_view text, int codePoint) {
    // Stops at the end of the text, so an index that is too large gives the text's size.
    std::size_t position = 0;
    for (int index = 0; index < codePoint && position < text.size(); ++index)
        Utf8::Decode(text, position);
    return position;
}

int CodePointCount(std::string_view text) {
    return static_cast<int>(Utf8::CountCodePoints(text));
}

// Only printable text goes into a one-line field.
std::string Printable(std::string_view utf8) {
    std::string out;
    std::size_t position = 0;
    while (position < utf8.size()) {
        char32_t codePoint = Utf8::Decode(utf8, position);
        // Drops control characters, among them tabs and line breaks, which pasted text may
        // contain.
        if (codePoint < 0x20 || codePoint == 0x7F)
            continue;
        Utf8::Append(out, codePoint);
    }
    return out;
}

}  // namespace

std::string InputField::Cut(std::string value) const {
    if (characterLimit > 0 && CodePointCount(value) > characterLimit)
        value.resize(ByteOffset(value, characterLimit));
    return value;
}

void InputField::SetTextWithoutNotify(std::string value) {
    _text = Cut(std::move(value));
    // A shorter text may leave the caret beyond its end.
    _caret = std::min(_caret, CodePointCount(_text));
    Refresh();
}

void InputField::SetText(std::string value) {
    std::string previous = _text;
    SetTextWithoutNotify(std::move(value));
    // Compared after the cut, so a value that is cut back to the old text does not notify.
    if (_text != previous)
        onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    world().System<UiSystem>().Focus(this);
}

void InputField::DeactivateInputField() {
    UiSystem& system = world().System<UiSystem>();
    if (system.focusedField() == this)
        system.Focus(nullptr);
}

void InputField::OnFocusGained() {
    _focused = true;
    _caret = CodePointCount(_text);
    Refresh();
}

void InputField::OnFocusLost() {
    // Makes sure onEndEdit runs once for each time the field had focus.
    if (!_focused)
        return;
    // Cleared before the listeners run, so they see a field that is no longer focused and a label
    // without the caret.
    _focused = false;
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::InsertText(std::string_view utf8) {
    if (!_focused)
        return;
    std::string addition = Printable(utf8);
    if (addition.empty())
        return;
    if (characterLimit > 0) {
        // With a limit of 10 and 8 code points present, typing 5 more keeps the first 2.
        int room = characterLimit - CodePointCount(_text);
        if (room <= 0)
            return;
        if (CodePointCount(addition) > room)
            addition.resize(ByteOffset(addition, room));
    }
    std::string value = _text;
    value.insert(ByteOffset(value, _caret), addition);
    // Moved before SetText, which redraws with the caret and calls listeners.
    _caret += CodePointCount(addition);
    SetText(std::move(value));
}

void InputField::HandleKey(EditKey key) {
    if (!_focused)
        return;
    int length = CodePointCount(_text);
    switch (key) {
        case EditKey::Backspace:
            if (_caret > 0) {
                std::string value = _text;
                // Removes the whole code point before the caret, which may take several bytes: two
                // for an é.
                std::size_t from = ByteOffset(value, _caret - 1);
                value.erase(from, ByteOffset(value, _caret) - from);
                --_caret;
                SetText(std::move(value));
            }
            break;
        case EditKey::Delete:
            if (_caret < length) {
                std::string value = _text;
                std::size_t from = ByteOffset(value, _caret);
                value.erase(from, ByteOffset(value, _caret + 1) - from);
                SetText(std::move(value));
            }
            break;
        case EditKey::Left:
            _caret = std::max(0, _caret - 1);
            break;
        case EditKey::Right:
            _caret = std::min(length, _caret + 1);
            break;
        case EditKey::Home:
            _caret = 0;
            break;
        case EditKey::End:
            _caret = length;
            break;
        case EditKey::Enter:
        case EditKey::Escape:
            DeactivateInputField();
            // The text is unchanged and losing focus redraws the label, so the Refresh below is
            // not needed.
            return;
    }
    // Shows the new caret place after keys that only move it.
    Refresh();
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Start() {
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A disabled field must not go on receiving typed text.
    DeactivateInputField();
}

void InputField::Refresh() {
    if (Label* label = textComponent.Get()) {
        // Typed tags appear as plain characters.
        label->richText = false;
        std::string shown = _text;
        // The caret bar goes into a copy, so it never becomes part of the text.
        if (_focused)
            shown.insert(ByteOffset(shown, _caret), "|");
        label->text = shown;
    }
    if (Label* hint = placeholder.Get())
        hint->SetEnabled(_text.empty() && !_focused);
}

}  // namespace engine::ui
