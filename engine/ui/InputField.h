#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

class Label;

// A one-line text box. A click focuses it; while focused, typed text (from
// the keyboard or the platform's text input, through UiSystem::SubmitText)
// is inserted at the caret. Enter, Escape or a press elsewhere ends the edit
// and runs onEndEdit with the text.
class InputField : public Selectable, public PointerClickHandler {
public:
    Ref<Label> textComponent;  // shows the text (and the caret while focused)
    Ref<Label> placeholder;    // shown while the text is empty and the field is not focused
    int characterLimit = 0;    // code points; 0: no limit

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Replaces the text (cut to characterLimit) and runs onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return _focused; }

    void ActivateInputField();
    void DeactivateInputField();

    // Called by UiSystem for the focused field.
    void InsertText(std::string_view utf8);
    void HandleKey(EditKey key);
    void OnFocusGained();
    void OnFocusLost();

    void OnPointerClick(PointerEventData& event) override;
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    std::string Cut(std::string value) const;

    std::string _text;
    int _caret = 0;
    bool _focused = false;
};

}  // namespace engine::ui
