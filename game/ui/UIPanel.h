#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameBehaviour.h"
#include "game/core/TypeSound.h"
#include "game/ui/UiPanelType.h"

namespace game {

class GUIManager;
class PanelAnim;

// Base of every screen and popup. The panel manager creates a panel from its
// template on the first request and keeps it for the run; each panel class
// has a static Show that asks the manager for its panel and runs its appear
// step. The life cycle:
// - appear (OnAppear): enter animation, event subscriptions, open sound, and
//   for popups the banner request and OnOpenPopup;
// - disappear (OnDisappear): leave animation, unsubscription, close sound,
//   and for popups OnClosePopup;
// - Close: disappear, then hide now (or when the leave animation ends), leave
//   the manager's lists and let the next queued popup in;
// - Hide: deactivate the panel's object.
class UIPanel : public GameBehaviour {
public:
    engine::Ref<GUIManager> gui;
    engine::Ref<engine::ui::Canvas> root;  // the panel's own canvas
    TypeSound openSound = TypeSound::OpenPopup;
    TypeSound closeSound = TypeSound::ClosePopup;
    engine::Ref<PanelAnim> panelAnimator;

    // What a popup's appear step asks of the ad manager: the mediation
    // network's banner. The ad manager installs it when it starts; until
    // then popups ask nothing.
    static inline std::function<void()> popupBannerRequest;

    // The panel's identity; the base is None, every panel class returns its own.
    virtual UiPanelType GetId() const { return UiPanelType::None; }
    virtual void OnAppear();
    virtual void OnDisappear();
    virtual void Close();
    virtual void Hide();
    // A popup that waits for the player's answer (the rate request, the kill
    // rank, the reward offers, the pause menu): no full-screen ad may start
    // over it.
    virtual bool WaitsForAnswer() const { return false; }
    // Panel classes subscribe and unsubscribe their hub listeners here.
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    // The kind its identity gives.
    PanelType Kind() const { return PanelKindOf(GetId()); }

    void Awake() override;
};

}  // namespace game
