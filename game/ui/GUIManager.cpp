/*
 * Creates panels on demand and tracks which are showing. NewPanel is the way in: it looks up the
 * map of created panels, builds a missing one from its template, files it in the popup,
 * notification or screen list, and activates it last. Dismiss only edits the popup and
 * notification lists; closing is the panel's own work. Init connects the back key and the loading
 * signals, and OnDestroy takes the signals off again.
 */
#include "game/ui/GUIManager.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/services/EventLog.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameLinks.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UIPanel.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiStyle.h"
#include "game/util/Utils.h"

namespace game {

namespace {
// The override is a static pointer with a life of its own, apart from the manager's, so it needs
// its own reset to null.
[[maybe_unused]] const bool kOverrideResets =
    engine::ProcessState::Register([] { GUIManager::uiConfigOverride = nullptr; });
}  // namespace

namespace {

// A type without a name is given as its number, so the error messages in NewPanel still identify
// it.
std::string TypeText(UiPanelType type) {
    std::string_view name = UiPanelTypeName(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// Compares addresses, so a null panel would match an entry whose reference is empty.
bool Holds(const std::vector<engine::Ref<UIPanel>>& list, const UIPanel* panel) {
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == panel; });
}

void Remove(std::vector<engine::Ref<UIPanel>>& list, const UIPanel* panel) {
    std::erase_if(list, [&](const auto& entry) { return entry.Get() == panel; });
}

engine::ui::Canvas* MakeLayer(engine::World& world, engine::Transform& parent, const char* name,
                              engine::CanvasLayer layer) {
    engine::GameObject* object = world.CreateGameObject(name, &parent);
    object->layer = engine::ui::kUiLayer;
    object->AddComponent<engine::ui::RectTransform>();
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->layer = layer;
    return canvas;
}

// What the back key may tap, by the name the button is registered under.
// A play screen's "Pause" makes the back key pause a level.
constexpr std::string_view kBackButtons[] = {"Close", "closeButton", "Refuse", "GoBackLastScreen", "Pause"};

// Whether a tap on the button's centre would land on it (nothing drawn over it
// takes the tap: an ad, the loading screen, a popup on a higher layer).
bool TapReaches(engine::ui::UiSystem& ui, engine::ui::Button& button) {
    auto* area = button.GetComponent<engine::ui::RectTransform>();
    if (!area)
        return false;
    // The first hit is the one that counts. The IsChildOf test lets a graphic inside the button,
    // such as its label, stand for the button itself.
    std::vector<engine::ui::RaycastHit> hits = ui.RaycastAll(area->WorldRect().center());
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->transform().IsChildOf(button.transform());
}

}  // namespace

void GUIManager::Awake() {
    Singleton<GUIManager>::Awake();
    // One missing layer is enough to build all four anew, together with the loading overlay.
    if (!layerScreen || !layerPopup || !layerNotify || !layerLoading)
        BuildLayers();
    ClearGui();
}

void GUIManager::BuildLayers() {
    engine::World& scene = world();
    engine::Transform& holder = transform();
    layerScreen = MakeLayer(scene, holder, "LayerScreen", engine::CanvasLayer::Screen);
    layerPopup = MakeLayer(scene, holder, "LayerPopup", engine::CanvasLayer::Popup);
    layerNotify = MakeLayer(scene, holder, "LayerNotify", engine::CanvasLayer::Notification);
    layerLoading = MakeLayer(scene, holder, "LayerLoading", engine::CanvasLayer::Loading);
    loadingUi = UILoading::Build(layerLoading->transform());
}

void GUIManager::OnDestroy() {
    // Without a completed Init nothing was added to the hub, so there is nothing to take off.
    if (!_listening)
        return;
    if (EventGlobalManager* hub = EventGlobalManager::Existing()) {
        hub->OnStartLoadScene.Remove(this, &GUIManager::StartLoading);
        hub->OnFinishLoadScene.Remove(this, &GUIManager::FinishLoading);
    }
}

void GUIManager::Init() {
    // The handler holds a reference and tests it on each call, so a back key that arrives after
    // the manager is gone does nothing.
    world().System<engine::ui::UiSystem>().SetBackHandler([self = engine::Ref<GUIManager>(this)] {
        if (self)
            self->PressBackButton();
    });
    EventGlobalManager* hub = EventGlobalManager::Instance();
    if (!hub)
        return;
    hub->OnStartLoadScene.Add(this, &GUIManager::StartLoading);
    hub->OnFinishLoadScene.Add(this, &GUIManager::FinishLoading);
    // Set only after both signals are added. The early return without a hub leaves it false,
    // although the back handler is already in place by then.
    _listening = true;
}

bool GUIManager::PressBackButton() {
    // An open popup hides the screen from the back key: if the popup has no usable button, the
    // screen's buttons are not tried.
    UIPanel* panel = GetTopPopup();
    if (!panel)
        panel = GetCurrentScreen();
    auto* ui = world().FindSystem<engine::ui::UiSystem>();
    if (!panel || !ui)
        return false;
    // The array's order is the priority. A button that is registered but hidden or covered does
    // not end the search; the next name gets its turn.
    for (std::string_view field : kBackButtons) {
        engine::ui::Button* button = ui->buttons().Find(UiStyle::ButtonPath(panel->GetId(), field));
        if (button && button->IsInteractable() && ui->IsShown(button->gameObject()) &&
            TapReaches(*ui, *button))
            return ui->Click(button->gameObject());
    }
    return false;
}

const UiConfig& GUIManager::Config() const {
    if (uiConfigOverride)
        return *uiConfigOverride;
    // Static, because the function returns a reference that must stay valid after the call when
    // there is no configuration manager.
    static const UiConfig empty;
    ConfigManager* config = ConfigManager::Instance();
    return config ? config->uiConfig : empty;
}

engine::ui::Canvas* GUIManager::LayerOf(PanelType kind) const {
    switch (kind) {
        case PanelType::Screen:
            return layerScreen.Get();
        case PanelType::Popup:
            return layerPopup.Get();
        case PanelType::Notification:
            return layerNotify.Get();
        case PanelType::Loading:
            return layerLoading.Get();
        case PanelType::None:
            break;
    }
    return nullptr;
}

UIPanel* GUIManager::NewPanel(UiPanelType id) {
    PanelType kind = PanelKindOf(id);
    UIPanel* panel = GetPanel(id);
    // Read before the panel is activated below, so that the event log gets an entry when a panel
    // goes from closed to open and none when a showing panel is requested again.
    const bool opening = !panel || !panel->gameObject().activeSelf();
    if (!panel) {
        if (kind == PanelType::None) {
            engine::Log::Error("[GUIManager] Panel type " + TypeText(id) +
                               " is of kind None: no panel can be made");
            return nullptr;
        }
        const PanelTemplates::Entry* found = nullptr;
        for (const TemplateId& name : Config().panelInstances) {
            const PanelTemplates::Entry* entry = PanelTemplates::Find(name);
            if (entry && entry->id == id)
                found = entry;  // a later duplicate wins
        }
        if (!found) {
            engine::Log::Error("[GUIManager] No panel template for " + TypeText(id));
            return nullptr;
        }
        engine::ui::Canvas* layer = LayerOf(kind);
        engine::GameObject* object = world().Instantiate(found->build, layer ? &layer->transform() : nullptr);
        panel = object ? object->GetComponent<UIPanel>() : nullptr;
        if (!panel) {
            engine::Log::Error("[GUIManager] The template for " + TypeText(id) + " builds no panel");
            // The object has no panel to be tracked by, so it is destroyed here. The map stays
            // untouched, and the next request for this id tries the template again.
            if (object)
                world().Destroy(object);
            return nullptr;
        }
        _initiedPanels[id] = panel;
    }

    engine::GameObject& object = panel->gameObject();
    switch (kind) {
        case PanelType::Notification:
            // A notification that is already listed keeps its place, unlike a popup, which moves
            // to the end.
            if (!Holds(_showingNotifications, panel))
                _showingNotifications.emplace_back(panel);
            break;
        case PanelType::Popup:
            // Taking the panel out first avoids a duplicate and makes it the top one: with A and B
            // open, a request for A leaves B, A.
            Remove(_showingPopups, panel);
            _showingPopups.emplace_back(panel);
            break;
        // Loading panels come here too and share the screen stack.
        default: {
            UIPanel* current = GetCurrentScreen();
            // The screen being replaced is closed but stays on the stack, which is what
            // GoBackLastScreen returns to. Asking for the current screen again does not close it.
            if (current && current->GetId() != id && current->gameObject().activeSelf())
                current->Close();
            if (Holds(_screenStack, panel)) {
                _screenStack = MakeElementToTopStack(panel, _screenStack);
            } else {
                _screenStack.emplace_back(panel);
            }
            break;
        }
    }
    // Moves the panel to the end of its siblings to match its place at the top of its list.
    object.transform().SetAsLastSibling();
    if (opening)
        engine::EventLog::Record("panel", UiPanelTypeName(id), {{"event", "open"}});
    object.SetActive(true);
    return panel;
}

std::vector<engine::Ref<UIPanel>> GUIManager::MakeElementToTopStack(
    UIPanel* objectTop, const std::vector<engine::Ref<UIPanel>>& stack) {
    // Top first, as the stack lists itself.
    std::vector<engine::Ref<UIPanel>> topDown(stack.rbegin(), stack.rend());
    for (std::size_t index = 0; index < topDown.size(); ++index) {
        if (topDown[index].Get() != objectTop)
            continue;
        // Shifts the panels above the match down by one, starting at the match, so each slot is
        // copied before it is overwritten. For A, B, C from the bottom and A wanted on top, C, B,
        // A becomes C, C, B, then A, C, B, and is returned as B, C, A. A panel that is not in the
        // stack leaves the order as it was.
        for (std::size_t above = index; above > 0; --above)
            topDown[above] = topDown[above - 1];
        topDown[0] = engine::Ref<UIPanel>(objectTop);
    }
    return std::vector<engine::Ref<UIPanel>>(topDown.rbegin(), topDown.rend());
}

UIPanel* GUIManager::GetCurrentScreen() const {
    return _screenStack.empty() ? nullptr : _screenStack.back().Get();
}

void GUIManager::GoBackLastScreen() {
    if (!_screenStack.empty()) {
        engine::Ref<UIPanel> top = _screenStack.back();
        // Popped before Close runs, so code in Close that asks for the current screen gets the one
        // beneath.
        _screenStack.pop_back();
        if (UIPanel* closing = top.Get())
            closing->Close();
    }
    UIPanel* next = GetCurrentScreen();
    if (!next || next->GetId() == UiPanelType::MainScreen) {
        if (const auto& showMainScreen = GameLinks::Current().showMainScreen) {
            showMainScreen(LEVEL_TYPE::DEFAULT);
        } else if (UIPanel* home = NewPanel(UiPanelType::MainScreen)) {
            home->OnAppear();
        }
        return;
    }
    // The screen is already on top of the stack, so NewPanel closes nothing here and just
    // reactivates it; the appear step has to be run separately.
    if (UIPanel* shown = NewPanel(next->GetId()))
        shown->OnAppear();
}

UIPanel* GUIManager::GetTopPopup() const {
    return _showingPopups.empty() ? nullptr : _showingPopups.back().Get();
}

UIPanel* GUIManager::GetPanel(UiPanelType type) const {
    auto found = _initiedPanels.find(type);
    return found == _initiedPanels.end() ? nullptr : found->second.Get();
}

void GUIManager::Dismiss(UIPanel* panel) {
    Remove(_showingPopups, panel);
    Remove(_showingNotifications, panel);
}

void GUIManager::DismissTopPopup() {
    if (UIPanel* top = GetTopPopup()) {
        // Dismiss accepts a panel that is no longer listed, so it does not matter whether Close
        // has already taken it out.
        top->Close();
        Dismiss(top);
    }
}

void GUIManager::DismissPanelById(UiPanelType id) {
    if (UIPanel* panel = GetPanel(id)) {
        panel->Close();
        Dismiss(panel);
    }
}

void GUIManager::AddPopupQueue(std::function<void()> action) {
    _queuePopup.push_back(std::move(action));
    CheckPopupQueue();
}

void GUIManager::CheckPopupQueue() {
    if (!_showingPopups.empty() || _queuePopup.empty())
        return;
    // Moved out and popped before the call, because the action may add to the queue or check it
    // again; left at the front, it would run a second time. An empty function is used up without
    // effect.
    std::function<void()> action = std::move(_queuePopup.front());
    _queuePopup.pop_front();
    if (action)
        action();
}

void GUIManager::StartLoading() {
    if (UILoading* loading = loadingUi.Get(); loading && loading->root)
        loading->root->SetActive(true);
}

void GUIManager::FinishLoading() {
    if (UILoading* loading = loadingUi.Get(); loading && loading->root)
        loading->root->SetActive(false);
}

void GUIManager::ShowGui() {
    // Only the canvases of these two layers are switched; notifications and the loading overlay go
    // on drawing.
    if (engine::ui::Canvas* layer = layerPopup.Get())
        layer->SetEnabled(true);
    if (engine::ui::Canvas* layer = layerScreen.Get())
        layer->SetEnabled(true);
}

void GUIManager::HideGui() {
    if (engine::ui::Canvas* layer = layerPopup.Get())
        layer->SetEnabled(false);
    if (engine::ui::Canvas* layer = layerScreen.Get())
        layer->SetEnabled(false);
}

void GUIManager::ClearGui() {
    for (const auto& [type, panel] : _initiedPanels) {
        // The map keeps its entries. NewPanel treats one whose reference gives null like a panel
        // that was never created.
        if (UIPanel* created = panel.Get())
            created->Hide();
    }
    // The loading layer is left out on purpose: Awake calls this right after BuildLayers, and the
    // overlay built there has to survive.
    for (engine::ui::Canvas* layer : {layerScreen.Get(), layerPopup.Get(), layerNotify.Get()}) {
        if (layer)
            DestroyChildren(&layer->transform());
    }
}

void GUIManager::DestroyChildren(engine::Transform* parent) {
    Utils::DestroyChildren(parent);
}

}  // namespace game
