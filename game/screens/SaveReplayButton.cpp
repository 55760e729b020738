/*
 * Puts a button and a hidden notice line on a level-end screen and turns a press into a saved
 * replay. Build wires the press to Save and has to run first; Prepare then readies each showing by
 * storing the run's description in _what and undoing what an earlier save left behind. Save hands
 * _what to ReplaySaver and writes the outcome to the log, the caption and the notice.
 */
#include "game/screens/SaveReplayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/replay/ReplaySaver.h"
#include "game/ui/UiStyle.h"
#include "game/ui/VLButton.h"

namespace game {

namespace {

namespace ui = engine::ui;

constexpr engine::Vec2 kButtonSize{400, 104};
constexpr float kNoticeSize = 32;

}  // namespace

SaveReplayButton* SaveReplayButton::Build(engine::Transform& root, UiPanelType panel) {
    // Across from the money counter, clear of the titles below.
    VLButton* pressable =
        UiStyle::Button(root, "saveReplayButton", kCaption, UiPalette::Primary, kButtonSize);
    pressable->GetComponent<ui::RectTransform>()->Place({0, 1}, kButtonSize, {50, -70});
    auto* control = pressable->gameObject().AddComponent<SaveReplayButton>();
    control->button = pressable;
    control->notice = UiStyle::Title(root, "saveReplayNotice", "", kNoticeSize, {1000, 44});
    control->notice->alignH = engine::TextAlignH::Left;
    control->notice->rectTransform()->Place({0, 1}, {1000, 44}, {50, -178});
    control->notice->gameObject().SetActive(false);
    // The listener tests this Ref at each press instead of using the raw pointer, so a press does
    // nothing when the Ref is empty.
    engine::Ref<SaveReplayButton> self(control);
    control->button->onClick.AddListener("SaveReplay", [self] {
        if (self)
            self->Save();
    });
    UiStyle::RegisterButton(panel, "saveReplayButton", *control->button);
    return control;
}

std::string SaveReplayButton::Describe(SceneIndex scene, int level, LEVEL_TYPE levelType) {
    switch (scene) {
        case SceneIndex::ColorRace:
            return "color-race";
        case SceneIndex::Challenge:
            return "challenge";
        case SceneIndex::Gameplay:
            // Any type other than DEFAULT gets the bonus prefix. The number is not padded, so
            // level 7 gives "level-7".
            return (levelType == LEVEL_TYPE::DEFAULT ? "level-" : "bonus-level-") + std::to_string(level);
        default:
            return "";
    }
}

void SaveReplayButton::Prepare(SceneIndex scene, int level, LEVEL_TYPE levelType) {
    _what = Describe(scene, level, levelType);
    // Save leaves the button resting with "SAVED" on it; both are put back here, or a second
    // showing could not save.
    if (VLButton* pressable = button.Get()) {
        pressable->interactable = true;
        if (ui::Label* caption = UiStyle::CaptionOf(*pressable))
            caption->text = kCaption;
    }
    if (notice)
        notice->gameObject().SetActive(false);
}

void SaveReplayButton::Save() {
    const SavedReplay result = ReplaySaver::SaveCurrentRun(_what);
    // Only success rests the button. After a failure it stays pressable, so the player can try
    // again.
    if (result.saved) {
        engine::Log::Info("Replay saved as " + result.fileName);
        if (VLButton* pressable = button.Get()) {
            pressable->interactable = false;
            if (ui::Label* caption = UiStyle::CaptionOf(*pressable))
                caption->text = "SAVED";
        }
    } else {
        engine::Log::Warning("Replay not saved: " + result.problem);
    }
    if (ui::Label* line = notice.Get()) {
        line->text =
            result.saved ? "Replay saved: " + result.fileName : "Replay not saved: " + result.problem;
        line->color = result.saved ? UiPalette::TextLight : UiPalette::Danger;
        line->gameObject().SetActive(true);
    }
}

}  // namespace game
