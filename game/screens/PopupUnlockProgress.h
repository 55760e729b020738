#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameData.h"
#include "game/core/SkinConfig.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class UnlockBurst;
class VLButton;

// The popup after a won ordinary arena level that shows how far the player
// has come towards the next skin: every UnlockSkinInterval levels the bar
// fills, and the skin is then offered for a rewarded ad. The bar animates
// from the progress before this level to the progress after it once the
// popup has opened. OK and the refuse button close it; closing in any way
// dispatches OnClose (the arena opens the victory screen from there).
class PopupUnlockProgress : public UIPanel {
public:
    static constexpr float kBarTime = 1;      // seconds of the bar animation
    static constexpr float kGrowTime = 1;     // the unlocked label grows in
    static constexpr float kRefuseDelay = 3;  // after the get button, the refuse button
    static constexpr const char* kUnlockedText = "New Skin Unlocked!";

    engine::Ref<engine::ui::Image> overlay;  // its fill covers the part of the skin still locked
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<VLButton> okButton;
    engine::Ref<VLButton> getButton;
    engine::Ref<VLButton> refuseButton;
    engine::Ref<UnlockBurst> unlockFX;
    engine::Signal<> OnClose;
    // The skin's picture; the preview figure, when the scene has one, wears and plays the same.
    engine::Ref<engine::ui::Image> skinPicture;
    engine::Ref<engine::GameObject> lockIcon;  // on the picture until the skin is unlocked

    // The open popup, or null.
    static PopupUnlockProgress* Instance() { return _instance.Get(); }
    // Opens the popup for the skin with the progress after the level just
    // won (0...1); null (logged by the manager) when the panel cannot be made.
    static PopupUnlockProgress* Show(const SkinConfig& skin, float progress);
    // The skin idle, the bar at the progress before this level, OK only while the skin is not yet earned.
    void Init(const SkinConfig& skin, float progress);
    // The bar moves to the new progress; a full bar unlocks the skin's offer.
    void UnlockAnimation();
    // The get button: the skin for a "GetFreeSkin" rewarded ad; the reward
    // owns and wears it, then closes the popup.
    void GetSkin();

    Skin skinId() const { return _skinId; }
    float initProgress() const { return _initProgress; }
    float progress() const { return _progress; }
    // The whole percent nearest to value x 100 (halves to even), then "%".
    static std::string PercentText(float value);

    UiPanelType GetId() const override { return UiPanelType::PopupUnlockProgress; }
    bool WaitsForAnswer() const override { return true; }
    // Once per showing: a press while the popup leaves changes nothing.
    void Close() override;
    void OnDisappear() override;

    // Registers the "PopupUnlockProgress" template with the panel templates.
    static void RegisterTemplate();

private:
    void OnSkinUnlocked();
    void GrantSkin();

    float _initProgress = 0;
    float _progress = 0;
    Skin _skinId = Skin::Default;
    bool _shown = false;

    static inline engine::Ref<PopupUnlockProgress> _instance;
};

}  // namespace game
