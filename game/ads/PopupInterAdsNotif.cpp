/*
 * Counts down on a small notice and then runs an action. Show opens the panel and passes action
 * and delay through OnAppear to Init, which starts the CountDown routine. The routine writes the
 * numbers, takes the action out of _onClose, runs it and closes the notice. _timerRoutine tells
 * the other methods whether a count is still running and has to be stopped.
 */
#include "game/ads/PopupInterAdsNotif.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PanelTemplates.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

engine::GameObject* BuildPopupInterAdsNotif(engine::Transform* parent) {
    auto* popup = UiStyle::MakePanel<PopupInterAdsNotif>(parent, PopupInterAdsNotif::kTemplateName);
    engine::ui::Image* body = UiStyle::Body(popup->transform(), {760, 360});
    engine::Transform& card = body->transform();
    // The video badge sits at the left end of the count-down line and the text beside it, never over it.
    UiStyle::Icon(card, "Icon", UiIcons::Video, {130, 130})
        ->rectTransform()
        ->Place({0, 0.5f}, {130, 130}, {50, 40});
    engine::ui::Image* track = UiStyle::Box(card, "Track", {600, 36}, UiPalette::Track, 18);
    track->rectTransform()->Place({0.5f, 0}, {600, 36}, {0, 70});
    track->raycastTarget = false;
    engine::ui::Image* drain = UiStyle::Box(track->transform(), "Fill", {600, 36}, UiPalette::Reward, 18);
    // A filled image is drawn only up to its fill amount, which CountDown moves from 1 to 0
    // without changing the size.
    drain->type = engine::ui::Image::Type::Filled;
    drain->fillMethod = engine::FillMethod::Horizontal;
    drain->raycastTarget = false;
    popup->fill = drain;
    // The 2 is only the first text of the template; CountDown writes the real number when it
    // starts.
    popup->timer = UiStyle::Text(card, "Timer", PopupInterAdsNotif::TimerText(2), UiStyle::kTitleSize * 0.7f,
                                 UiPalette::TextDark, {500, 110});
    popup->timer->rectTransform()->Place({0.5f, 0.5f}, {500, 110}, {75, 40});
    UiStyle::AddPopupAnimation(*popup, *body->rectTransform());
    return &popup->gameObject();
}

}  // namespace

std::string PopupInterAdsNotif::TimerText(int remaining) {
    return "Ads in " + std::to_string(remaining) + "s";
}

PopupInterAdsNotif* PopupInterAdsNotif::Show(std::function<void()> onClose, int delay) {
    auto* popup = GUIManager::NewPanelAs<PopupInterAdsNotif>(UiPanelType::PopupInterAdsNotif);
    if (!popup)
        return nullptr;
    _instance = popup;
    popup->OnAppear(std::move(onClose), delay);
    return popup;
}

PopupInterAdsNotif* PopupInterAdsNotif::Instance() {
    return _instance.Get();
}

void PopupInterAdsNotif::RegisterTemplate() {
    PanelTemplates::Register(kTemplateName, UiPanelType::PopupInterAdsNotif, BuildPopupInterAdsNotif);
}

void PopupInterAdsNotif::OnAppear(std::function<void()> onClose, int delay) {
    UIPanel::OnAppear();
    Init(std::move(onClose), delay);
}

void PopupInterAdsNotif::OnDisappear() {
    UIPanel::OnDisappear();
    // A notice closed before its end must not request the ad later.
    if (_timerRoutine)
        StopRoutine(std::exchange(_timerRoutine, {}));
    // The action is dropped without being run. After a full count it is already empty here,
    // because CountDown has taken it out.
    _onClose = nullptr;
    if (_instance.Get() == this)
        _instance = nullptr;
}

void PopupInterAdsNotif::Init(std::function<void()> onClose, int delay) {
    // Replaces the action of a count that is still running. That count is stopped below before a
    // new one starts, so two routines never share the field.
    _onClose = std::move(onClose);
    if (_timerRoutine)
        StopRoutine(std::exchange(_timerRoutine, {}));
    _timerRoutine = StartRoutine(CountDown(delay));
}

// With a delay of 2 the loop shows 2, 1 and 0 for one second each, so the action runs after 3 s,
// while the fill is empty after 2 s. A negative delay skips the loop and the action runs without a
// wait.
engine::Routine PopupInterAdsNotif::CountDown(int delay) {
    int remaining = delay;
    if (engine::ui::Image* image = fill.Get()) {
        // Ends the fill animation of an earlier count, which would otherwise go on changing the
        // same image.
        engine::Tween::Kill(image);
        image->SetFillAmount(1);
        // The duration is held at 0 or more, since the delay may be negative.
        engine::ui::UiTweens::Fill(*image, 0, static_cast<float>(std::max(delay, 0)))
            .SetEase(engine::Ease::Linear);
    }
    while (remaining >= 0) {
        if (engine::ui::Label* label = timer.Get())
            label->text = TimerText(remaining);
        co_await engine::WaitForSeconds{1};
        --remaining;
    }
    // The action runs before the notice closes; the routine is over, so closing must not stop it.
    _timerRoutine = {};
    // Kept in a local variable during the call, so the action stays alive even if it closes the
    // notice and OnDisappear empties the field.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose)
        onClose();
    Close();
}

}  // namespace game
