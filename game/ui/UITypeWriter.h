#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/UILabel.h"

namespace game {

// Shows a text word by word over a duration, then the whole text.
class UITypeWriter : public engine::Component {
public:
    bool AutoStart = false;
    std::string Content;
    float Duration = 0;  // seconds for the whole text
    bool IsFinished = true;
    engine::Ref<UILabel> Label;
    std::vector<std::string> Words;

    // Takes a new text and duration and starts writing it.
    void Init(const std::string& content, float duration);
    // Splits Content at single spaces and shows one more word at once and then
    // every Duration / (words × 1.5) seconds; a Duration of 0 or less shows it all.
    void StartEffect();
    // Shows the whole Content and stops writing.
    void FinishEffect();

    void Start() override;

private:
    void Step();

    int _wordIndex = 0;
    std::string _text;
};

}  // namespace game
