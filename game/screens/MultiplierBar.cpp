/*
 * Builds a row of multiplier sections with a needle swinging over it, and keeps the current
 * multiplier in step with the needle. One list of sections feeds the drawn boxes, the timing of
 * the events and the lookup by position, so the three agree when a width or a multiplier changes.
 * While the animator runs, its events call SetMultiplier at the section edges; StartAnim asks the
 * lookup directly. Build leaves the animator at speed 0, so nothing swings until StartAnim.
 */
#include "game/screens/MultiplierBar.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiPalette.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

constexpr const char* kNeedle = "Needle";
constexpr const char* kSetMultiplier = "SetMultiplier";
constexpr int kEventTag = 1;
constexpr float kBarHeight = 110;

// The sweep position (0...1) at which the needle, on its way right, reaches offset.
float SweepAtOnWayRight(float offset) {
    // The inverse of NeedleOffset for the first half of the sweep: across is the share of the bar
    // already passed, and Acos turns it back into a phase of 0 to 0.5. The edge at -280 has across
    // = 150 / 860 = 0.174 and gives about 0.137; the centre gives 0.25.
    const float across = (offset + MultiplierBar::Width() / 2) / MultiplierBar::Width();
    return engine::Mathf::Acos(1 - 2 * across) / (2 * std::numbers::pi_v<float>);
}

engine::Color SectionColor(int multiplier) {
    switch (multiplier) {
        case 2:
            return UiPalette::Primary;
        case 3:
            return UiPalette::Confirm;
        case 4:
            return UiPalette::Reward;
        default:
            return UiPalette::Danger;
    }
}

}  // namespace

const std::vector<MultiplierBar::Section>& MultiplierBar::Sections() {
    static const std::vector<Section> sections{{2, 150}, {3, 125}, {4, 105}, {5, 100},
                                               {4, 105}, {3, 125}, {2, 150}};
    return sections;
}

float MultiplierBar::Width() {
    float width = 0;
    for (const Section& section : Sections())
        width += section.width;
    return width;
}

float MultiplierBar::NeedleOffset(float sweep) {
    // Just the fraction counts, so a looping time of 3.25 reads as 0.25. The cosine slows the
    // needle at both ends: 0 gives -430, 0.25 the centre, 0.5 gives 430.
    const float phase = sweep - std::floor(sweep);
    return -Width() / 2 + Width() * (1 - engine::Mathf::Cos(2 * std::numbers::pi_v<float> * phase)) / 2;
}

int MultiplierBar::MultiplierAt(float offset) {
    float right = -Width() / 2;
    for (const Section& section : Sections()) {
        right += section.width;
        // The strict test gives an edge to the section on its right: -280 is already x3, not x2.
        // An offset of 430 or more matches no section and falls to the last one.
        if (offset < right)
            return section.multiplier;
    }
    return Sections().back().multiplier;
}

std::shared_ptr<const engine::AnimatorController> MultiplierBar::SweepController() {
    // Built on the first call and shared by the bars, which works because the motion captures
    // nothing of a particular bar.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("MultiplierSweep",
                                                                 std::vector<std::string>{kNeedle});
        engine::AnimatorState swing;
        swing.name = "Swing";
        swing.length = kSweepTime;
        swing.loop = true;
        swing.motion = [](const engine::MotionContext& context, engine::SkeletonPose& pose) {
            // Bone 0 is the needle, the one name in the controller's list.
            pose.Move(0, {NeedleOffset(context.normalizedTime), 0, 0});
        };
        const std::vector<Section>& sections = Sections();
        swing.events.push_back({0, kSetMultiplier, 0, sections.front().multiplier, ""});
        // Each inner edge is crossed twice a sweep: into the section on its right going
        // right, into the one on its left coming back.
        float edge = -Width() / 2;
        // The last section is left out: its right side is the bar's end, where the needle turns
        // back. For the first edge the pair is x3 at about 0.137 and x2 at about 0.863.
        for (std::size_t index = 0; index + 1 < sections.size(); ++index) {
            edge += sections[index].width;
            const float right = SweepAtOnWayRight(edge);
            swing.events.push_back({right, kSetMultiplier, 0, sections[index + 1].multiplier, ""});
            swing.events.push_back({1 - right, kSetMultiplier, 0, sections[index].multiplier, ""});
        }
        made->AddState(std::move(swing));
        return made;
    }();
    return controller;
}

void MultiplierBar::SetMultiplier(int value) {
    _currentMultiplier = value;
    onValueChange.Invoke();
}

void MultiplierBar::StartAnim() {
    engine::Animator* sweep = animator.Get();
    if (!sweep)
        return;
    // The state's time is not reset, so the needle goes on from where it was stopped.
    sweep->speed = 1;
    // A claim can come before the needle crosses an edge: the multiplier is the one it stands in.
    SetMultiplier(MultiplierAt(NeedleOffset(sweep->GetCurrentAnimatorStateInfo().normalizedTime)));
}

void MultiplierBar::StopAnim() {
    if (engine::Animator* sweep = animator.Get())
        sweep->speed = 0;
}

MultiplierBar* MultiplierBar::Build(engine::Transform& parent) {
    const float width = Width();
    engine::ui::Image* frame =
        UiStyle::Box(parent, "multiplierBar", {width + 24, kBarHeight + 24}, UiPalette::Outline, 30);
    frame->raycastTarget = false;
    engine::Transform& bar = frame->transform();
    float left = -width / 2;
    int index = 0;
    for (const Section& section : Sections()) {
        const std::string name = "Section" + std::to_string(index++);
        // The box is 6 units narrower than its section, which leaves a gap between neighbours
        // while the edges used for the timing keep the full widths.
        engine::ui::Image* box =
            UiStyle::Box(bar, name, {section.width - 6, kBarHeight}, SectionColor(section.multiplier), 16);
        box->raycastTarget = false;
        box->rectTransform()->SetAnchoredPosition({left + section.width / 2, 0});
        UiStyle::Title(box->transform(), "Label", "x" + std::to_string(section.multiplier), 52,
                       {section.width, kBarHeight});
        left += section.width;
    }
    // The name has to match the controller's bone, and the needle sits directly under the bar
    // because its offsets count from the bar's centre.
    engine::ui::Image* needle = UiStyle::Box(bar, kNeedle, {18, kBarHeight + 60}, engine::Color::White(), 9);
    needle->raycastTarget = false;
    engine::ui::Image* tip = UiStyle::Box(needle->transform(), "Tip", {44, 44}, engine::Color::White(), 22);
    tip->raycastTarget = false;
    tip->rectTransform()->SetAnchoredPosition({0, kBarHeight / 2 + 30});

    auto* sweep = frame->gameObject().AddComponent<engine::Animator>();
    // Unscaled time keeps the needle swinging while the game's time scale is slowed or zero.
    sweep->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    sweep->speed = 0;
    sweep->SetController(SweepController());
    auto* multiplierBar = frame->gameObject().AddComponent<MultiplierBar>();
    multiplierBar->animator = sweep;
    sweep->onEvent.Add(multiplierBar, kEventTag, [multiplierBar](const engine::AnimationEvent& event) {
        if (event.function == kSetMultiplier)
            multiplierBar->SetMultiplier(event.intParameter);
    });
    return multiplierBar;
}

}  // namespace game
