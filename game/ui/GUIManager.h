#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/Singleton.h"
#include "game/core/UiConfig.h"
#include "game/ui/UiPanelType.h"

namespace engine {
class Transform;
}

namespace game {

class UIPanel;
class UILoading;

// The panel manager: owns every panel, creating each from its template on
// the first request and keeping it for the run. Panels go on one of four
// layers by their kind (screens, popups, notifications, loading), drawn in
// that order. It keeps the stack of screens (its top is the current one),
// the open popups (the last is the top one), the open notifications and a
// queue of deferred popup requests, and shows the loading overlay while a
// scene loads. Survives scene loads.
//
// When the manager has no layers of its own (it was created on first use)
// it builds them, with the loading overlay, under its object.
class GUIManager : public Singleton<GUIManager> {
public:
    engine::Ref<engine::ui::Canvas> layerLoading;
    engine::Ref<engine::ui::Canvas> layerNotify;
    engine::Ref<engine::ui::Canvas> layerPopup;
    engine::Ref<engine::ui::Canvas> layerScreen;
    engine::Ref<UILoading> loadingUi;

    // The templates to build panels from; the configuration's when not set (tests set their own).
    static inline const UiConfig* uiConfigOverride = nullptr;

    // Listens to the hub's scene-load signals and takes the back key. The game
    // manager calls it once, before any panel is shown.
    void Init();
    // The panel for id, created on first use, shown by its kind (see the class
    // comment). It does not run the panel's appear step. Null (and an error
    // naming the type) for a type of kind None or one without a template.
    UIPanel* NewPanel(UiPanelType id);
    // The running manager's NewPanel(id) as the panel class T, for the
    // panels' static Show; null when there is no manager or no T was made.
    template <typename T>
    static T* NewPanelAs(UiPanelType id) {
        GUIManager* manager = Instance();
        return manager ? dynamic_cast<T*>(manager->NewPanel(id)) : nullptr;
    }
    // The top of the screen stack, or null.
    UIPanel* GetCurrentScreen() const;
    // Closes the current screen and shows the one under it again. When there
    // is none, or it is the main screen, the main screen opens for a default
    // level (GameLinks::showMainScreen; without that link, the main screen
    // panel with the base appear step).
    void GoBackLastScreen();
    // The last open popup, or null.
    UIPanel* GetTopPopup() const;
    // The panel created for type, or null; never creates one.
    UIPanel* GetPanel(UiPanelType type) const;
    // Takes the panel out of the open popups and notifications.
    void Dismiss(UIPanel* panel);
    void DismissTopPopup();
    // Closes and dismisses the panel created for id, shown or not.
    void DismissPanelById(UiPanelType id);
    // The back key (escape, the phone's back button): taps the back button of
    // the top popup, or with no popup open of the current screen - the one
    // registered as "<Panel>/Close", "closeButton", "Refuse" or
    // "GoBackLastScreen". A panel without one, or whose button is hidden,
    // covered or not interactable, ignores the key: a popup that waits for an
    // answer keeps waiting. False when nothing was tapped.
    bool PressBackButton();
    // Queues the request, then lets the queue run.
    void AddPopupQueue(std::function<void()> action);
    // With no popup open, runs the first queued request (one per call).
    void CheckPopupQueue();
    void StartLoading();
    void FinishLoading();
    // Switch the drawing of the popup and screen layers; panels keep their state.
    void ShowGui();
    void HideGui();
    // Hides every created panel and destroys everything under the screen,
    // popup and notification layers.
    void ClearGui();
    // Destroys every child of parent, the last one first (at the end of the frame).
    static void DestroyChildren(engine::Transform* parent);
    // The same panels with objectTop on top, the others in their former order (bottom first).
    static std::vector<engine::Ref<UIPanel>> MakeElementToTopStack(
        UIPanel* objectTop, const std::vector<engine::Ref<UIPanel>>& stack);

    // Read-only views for tests and tools.
    const std::vector<engine::Ref<UIPanel>>& screenStack() const { return _screenStack; }
    const std::vector<engine::Ref<UIPanel>>& showingPopups() const { return _showingPopups; }
    const std::vector<engine::Ref<UIPanel>>& showingNotifications() const { return _showingNotifications; }
    std::size_t queuedPopups() const { return _queuePopup.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildLayers();
    engine::ui::Canvas* LayerOf(PanelType kind) const;
    const UiConfig& Config() const;

    std::map<UiPanelType, engine::Ref<UIPanel>> _initiedPanels;
    std::deque<std::function<void()>> _queuePopup;
    std::vector<engine::Ref<UIPanel>> _showingNotifications;
    std::vector<engine::Ref<UIPanel>> _showingPopups;
    std::vector<engine::Ref<UIPanel>> _screenStack;  // back() is the top
    bool _listening = false;
};

}  // namespace game
