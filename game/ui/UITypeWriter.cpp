/*
 * Reveals a text by adding words on a repeating timer and ends by showing Content itself.
 * StartEffect resets the state and takes the first step directly, the timer takes the rest, and
 * FinishEffect cancels it.
 */
#include "game/ui/UITypeWriter.h"

namespace game {

namespace {

constexpr const char* kStep = "Step";

// The result has at least one entry, even for an empty text, so the interval's division is never
// by zero. Two spaces in a row give an empty word.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos)
            return words;
        start = space + 1;
    }
}

}  // namespace

void UITypeWriter::Start() {
    if (AutoStart)
        StartEffect();
}

void UITypeWriter::Init(const std::string& content, float duration) {
    Content = content;
    Duration = duration;
    StartEffect();
}

void UITypeWriter::StartEffect() {
    CancelInvoke(kStep);
    if (Duration <= 0) {
        FinishEffect();
        return;
    }
    Words = SplitAtSpaces(Content);
    IsFinished = false;
    _text.clear();
    _wordIndex = 0;
    // Four words over 3 s give 3 / 6 = 0.5 s.
    float interval = Duration / (static_cast<float>(Words.size()) * 1.5f);
    Step();
    // A single word finishes in the direct step, so no timer may start after it.
    if (!IsFinished)
        InvokeRepeating(kStep, interval, interval, [this] { Step(); });
}

void UITypeWriter::Step() {
    // The last word is not appended: it appears with the whole Content, which also drops the
    // leading space of _text.
    if (_wordIndex >= static_cast<int>(Words.size()) - 1) {
        FinishEffect();
        return;
    }
    _text += " " + Words[_wordIndex];
    ++_wordIndex;
    if (UILabel* label = Label.Get())
        label->SetText(_text);
}

void UITypeWriter::FinishEffect() {
    IsFinished = true;
    if (UILabel* label = Label.Get())
        label->SetText(Content);
    _wordIndex = 0;
    _text.clear();
    CancelInvoke(kStep);
}

}  // namespace game
