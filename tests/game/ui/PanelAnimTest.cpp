/*
 * Checks the enter and leave animations of a panel: where a slide starts, what is faded or scaled,
 * when the completion events fire and when the panel is finally hidden. The distance calculation
 * is tested alone on plain rectangles. The fixture then wires an animator to a settings popup by
 * hand, and each test picks its animation types, calls Prepare, and makes the panel appear or
 * close. Start values are read straight after the call, end values after running slightly longer
 * than the animation.
 */
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/ui/PanelAnim.h"

namespace game::testing {
namespace {

// Each distance is what it takes to push the body just past one canvas edge, with both rectangles
// measured from the body's pivot. Left is the body's right edge minus the canvas's left edge: -300
// + 600 - 100 = 200 in the last case. Right is the canvas's right edge minus the body's left edge:
// 100 + 1080 + 300 = 1480. Bottom and top work the same way on y.
TEST(PanelAnimDistancesTest, SlideDistancesFollowTheBodysPlaceOnTheCanvas) {
    struct Case {
        const char* name;
        engine::Rect canvas;
        engine::Rect body;
        PanelAnim::SlideDistances expected;
    };
    const Case cases[] = {
        // A centred body: half its size on the near side, half its size plus the canvas on the far side.
        {"centred body", {0, 0, 1080, 1920}, {-300, -200, 600, 400}, {300, 1380, 200, 2120}},
        {"body with its pivot at its corner", {0, 0, 1080, 1920}, {0, 0, 600, 400}, {600, 1080, 400, 1920}},
        {"canvas rectangle starting off the origin",
         {100, 50, 1080, 1920},
         {-300, -200, 600, 400},
         {200, 1480, 150, 2170}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PanelAnim::SlideDistances distances = PanelAnim::Distances(test.canvas, test.body);
        EXPECT_FLOAT_EQ(distances.left, test.expected.left);
        EXPECT_FLOAT_EQ(distances.right, test.expected.right);
        EXPECT_FLOAT_EQ(distances.bottom, test.expected.bottom);
        EXPECT_FLOAT_EQ(distances.top, test.expected.top);
    }
}

// A popup with a 600 x 400 body in the middle of a reference-sized screen.
class PanelAnimTest : public PanelTest {
protected:
    PanelAnimTest() {
        world->System<engine::ui::UiSystem>().SetScreenSize({1080, 1920});
        setting = static_cast<Setting*>(gui->NewPanel(UiPanelType::PopupSetting));
        body = UiStyle::Body(setting->transform(), {600, 400})->rectTransform();
        animator = setting->gameObject().AddComponent<PanelAnim>();
        animator->popup = body;
        animator->rootGraphic = setting->GetComponent<engine::ui::CanvasGroup>();
        // The panel finds its animator through this field, so OnAppear and Close on the panel are
        // enough to start the animations.
        setting->panelAnimator = animator;
        animator->animInCompletedEvent.AddListener("Count", [this] { ++inCompleted; });
        animator->animOutCompletedEvent.AddListener("Count", [this] { ++outCompleted; });
    }

    // Called after a test has set its animation types and references, never from the constructor,
    // where they are not yet chosen.
    void Prepare() { animator->Setup(setting); }
    float BodyX() const { return body->transform().localPosition().x; }

    Setting* setting;
    engine::ui::RectTransform* body;
    PanelAnim* animator;
    int inCompleted = 0;
    int outCompleted = 0;
};

TEST_F(PanelAnimTest, SideSlidesStartOffTheBodysPlaceByTheSlideDistanceAndComeBack) {
    struct Case {
        PanelAnim::AnimInType type;
        // The signs follow the axes: left and bottom are negative, right and top positive. The
        // sizes are those of the centred body in the distance test above.
        engine::Vec2 start;
    };
    for (Case test :
         {Case{PanelAnim::AnimInType::FromLeft, {-300, 0}}, Case{PanelAnim::AnimInType::FromRight, {1380, 0}},
          Case{PanelAnim::AnimInType::FromBot, {0, -200}}, Case{PanelAnim::AnimInType::FromTop, {0, 2120}}}) {
        SCOPED_TRACE(static_cast<int>(test.type));
        animator->animIn = test.type;
        Prepare();
        // The loop reuses one animator, so the count starts again for each direction.
        inCompleted = 0;
        setting->OnAppear();
        // No frame has run yet, so this is the position that OnAppear itself set; a later write
        // would show the panel in place for a moment.
        engine::Vec3 start = body->transform().localPosition();
        EXPECT_FLOAT_EQ(start.x, test.start.x);
        EXPECT_FLOAT_EQ(start.y, test.start.y);
        EXPECT_FLOAT_EQ(animator->rootGraphic->alpha, 0) << "the panel fades in with the slide";
        RunSeconds(animator->animInTime + 0.05);
        EXPECT_NEAR(BodyX(), 0, 1e-3f);
        EXPECT_NEAR(body->transform().localPosition().y, 0, 1e-3f);
        EXPECT_EQ(inCompleted, 1);
    }
}

TEST_F(PanelAnimTest, WithOnlyFadesTheAnimationsActOnThePanelRootNotTheBody) {
    body->SetAnchoredPosition({200, 100});  // a body off the centre must stay where it is
    animator->animIn = PanelAnim::AnimInType::FadeAlpha;
    animator->animOut = PanelAnim::AnimOutType::FadeAlpha;
    Prepare();
    // With a fade both ways, the body is not animated at all, which is why its off-centre position
    // can be compared exactly at the end.
    EXPECT_FALSE(animator->UsesBody());
    setting->OnAppear();
    EXPECT_FLOAT_EQ(animator->rootGraphic->alpha, 0);
    RunSeconds(animator->animInTime + 0.05);
    EXPECT_FLOAT_EQ(animator->rootGraphic->alpha, 1);
    EXPECT_EQ(inCompleted, 1);
    setting->Close();
    RunSeconds(animator->animOutTime + 0.05);
    EXPECT_EQ(body->anchoredPosition(), (engine::Vec2{200, 100}));
    EXPECT_FALSE(setting->gameObject().activeSelf());
    EXPECT_EQ(outCompleted, 1);
}

// With no leave animation there is nothing to wait for, so Close switches the panel off in the
// same call. The leave event does not fire in that case, so code that must run on every close
// cannot depend on it.
TEST_F(PanelAnimTest, WithoutALeaveAnimationTheManagerHidesThePanelAtOnce) {
    animator->animIn = PanelAnim::AnimInType::FromScale;
    animator->animOut = PanelAnim::AnimOutType::None;
    Prepare();
    setting->OnAppear();
    setting->Close();
    EXPECT_FALSE(setting->gameObject().activeSelf());
    RunSeconds(1);
    EXPECT_EQ(outCompleted, 0);
}

// A fade needs the root group. Without one the panel is shown straight away and the enter event
// does not fire, not even a second later.
TEST_F(PanelAnimTest, AFadeInWithoutARootGroupShowsThePanelWithoutCompleting) {
    animator->rootGraphic = nullptr;
    animator->animIn = PanelAnim::AnimInType::FadeAlpha;
    Prepare();
    setting->OnAppear();
    RunSeconds(1);
    EXPECT_TRUE(setting->gameObject().activeSelf());
    EXPECT_EQ(inCompleted, 0);
}

// With no group to fade, Close must hide the panel itself; waiting for a tween that never starts
// would leave it on screen.
TEST_F(PanelAnimTest, AFadeOutWithoutARootGroupStillHidesThePanel) {
    animator->rootGraphic = nullptr;
    animator->animOut = PanelAnim::AnimOutType::FadeAlpha;
    Prepare();
    setting->OnAppear();
    setting->Close();
    EXPECT_FALSE(setting->gameObject().activeSelf());
}

TEST_F(PanelAnimTest, ShowingAgainDuringTheLeaveAnimationResetsWhatItLeft) {
    animator->animIn = PanelAnim::AnimInType::FromScale;
    animator->animOut = PanelAnim::AnimOutType::ToLeft;
    Prepare();
    setting->OnAppear();
    RunSeconds(animator->animInTime + 0.05);
    setting->Close();
    RunSeconds(animator->animOutTime / 2);
    // These two checks prove that the leave slide is really under way; if it had not begun or had
    // already ended, the rest would show nothing.
    ASSERT_LT(BodyX(), -1);
    ASSERT_TRUE(setting->gameObject().activeSelf());
    gui->NewPanel(UiPanelType::PopupSetting);
    setting->OnAppear();
    // Appearing again stops the slide and undoes its offset, because a scale-in does not move the
    // body and would otherwise play off to the left.
    EXPECT_FLOAT_EQ(BodyX(), 0);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, animator->initScale);
    // Longer than what was left of the leave animation, so a tween that was still running would
    // have hidden the panel by now.
    RunSeconds(animator->animOutTime + animator->animInTime);
    EXPECT_TRUE(setting->gameObject().activeSelf()) << "the stopped leave animation never hides it";
    EXPECT_EQ(outCompleted, 0);
    EXPECT_FLOAT_EQ(body->transform().localScale().x, 1);
}

TEST_F(PanelAnimTest, SeparateAxisScaleCompletesWithItsHorizontalTween) {
    animator->animIn = PanelAnim::AnimInType::FromScale;
    animator->separateAxisAnimIn = true;
    animator->animInXAxisEasingType = EasingType::Linear;
    animator->animInYAxisEasingType = EasingType::InExpo;
    animator->delayAnimIn = 0.1f;
    Prepare();
    setting->OnAppear();
    // The delay comes first, so this is the middle of the tween. The linear x is then about 0.5,
    // with a margin for frame rounding, while the usual exponential ease-in gives y about 2^-5, or
    // 0.03.
    RunSeconds(0.1 + animator->animInTime / 2);
    engine::Vec3 scale = body->transform().localScale();
    EXPECT_NEAR(scale.x, 0.5f, 0.05f);
    EXPECT_LT(scale.y, 0.1f) << "the vertical axis has its own ease";
    EXPECT_EQ(inCompleted, 0);
    // Passes the end by 0.05 s. One completion is expected although two tweens ran, since the
    // vertical one does not report.
    RunSeconds(animator->animInTime / 2 + 0.05);
    EXPECT_EQ(inCompleted, 1);
}

}  // namespace
}  // namespace game::testing
