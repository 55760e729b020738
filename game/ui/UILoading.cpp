/*
 * Builds the loading overlay in code and drives its picture, text and bar. Build() stores the
 * created widgets in the component's references, and the other methods work through those, doing
 * nothing when the one they need is missing.
 */
#include "game/ui/UILoading.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiStyle.h"

namespace game {

UILoading* UILoading::Build(engine::Transform& layer) {
    engine::GameObject* screen = UiStyle::Stretched(layer, "Loading");
    auto* loading = screen->AddComponent<UILoading>();
    loading->root = screen;

    auto* backdrop = UiStyle::Stretched(screen->transform(), "Background")->AddComponent<engine::ui::Image>();
    backdrop->color = UiPalette::Backdrop;
    loading->loadingBg = backdrop;

    engine::ui::Label* title = UiStyle::Title(screen->transform(), "Title", "KNOCKABOUT", 140, {1000, 220});
    title->rectTransform()->SetAnchoredPosition({0, 260});
    engine::ui::Image* coin = UiStyle::Icon(screen->transform(), "Coin", UiIcons::Coin, {180, 180});
    coin->rectTransform()->SetAnchoredPosition({0, 20});

    engine::ui::Slider* bar = UiStyle::Bar(screen->transform(), "Progress", {760, 56});
    bar->GetComponent<engine::ui::RectTransform>()->Place({0.5f, 0.2f}, {760, 56});
    // Sets the starting value without raising the slider's change event.
    bar->SetValueWithoutNotify(0);
    loading->progressBar = bar;

    engine::ui::Label* line =
        UiStyle::Text(screen->transform(), "Text", "Loading...", 56, UiPalette::TextLight);
    // Shares the bar's {0.5, 0.2} placement, with an offset of 90 to keep the two apart.
    line->rectTransform()->Place({0.5f, 0.2f}, {900, 90}, {0, 90});
    loading->loadingLb = line;

    // Hidden last, once everything is in place; root is what has to be activated to show it.
    screen->SetActive(false);
    return loading;
}

void UILoading::ChangeLoadingBackground(const engine::Sprite& sprite) {
    if (engine::ui::Image* background = loadingBg.Get())
        background->sprite = sprite;
}

void UILoading::Write(const std::string& text) {
    if (engine::ui::Label* label = loadingLb.Get())
        label->text = text;
}

void UILoading::Progress(float p, float speed) {
    engine::ui::Slider* bar = progressBar.Get();
    if (!bar)
        return;
    // Comes before the distance is measured and before the direct set below, so an older tween
    // cannot go on writing to the bar.
    world().System<engine::TweenManager>().Kill(bar);
    float distance = std::abs(p - bar->value());
    // Also keeps a zero speed out of the division below.
    if (speed <= 0 || distance == 0) {
        bar->SetValue(p);
        return;
    }
    // Duration is distance over speed: from 0.2 to 0.8 at speed 2 takes 0.3 seconds.
    engine::ui::UiTweens::Value(*bar, p, distance / speed).SetEase(engine::Ease::Linear);
}

}  // namespace game
