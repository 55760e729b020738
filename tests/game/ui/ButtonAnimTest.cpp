/*
 * Checks how a button reacts to a press and how its show and hide animations start, finish and
 * report completion. The fixture puts one styled button on a main screen panel, and the tests
 * drive it through real pointer events at the screen's centre. Tweens advance when frames run, so
 * a test starts an animation, checks the state set at once, runs some seconds and then checks the
 * end state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PanelTestSupport.h"
#include "game/audio/AudioAssistant.h"
#include "game/ui/ButtonAnim.h"
#include "game/ui/ButtonAnimation.h"
#include "game/ui/VLButton.h"

namespace game::testing {
namespace {

// A styled button in the middle of a screen panel.
class ButtonAnimTest : public PanelTest {
protected:
    ButtonAnimTest() {
        ui.SetScreenSize({1080, 1920});
        Main* main = static_cast<Main*>(gui->NewPanel(UiPanelType::MainScreen));
        button = UiStyle::Button(main->transform(), "Play", "PLAY");
        animator = button->buttonAnim.Get();
        // The sound buffer is static, so a click left by an earlier test would otherwise count
        // here.
        AudioAssistant::mixBuffer.clear();
        // Places the button now, without waiting for a frame, so that the pointer at the centre
        // has something to hit.
        ui.UpdateLayout();
    }

    // Leaves the pointer down; the quarter second lets the press tween settle before a test reads
    // the scale.
    void Press() {
        ui.PointerDown(ui.WorldToCanvas(centre));
        RunSeconds(0.25);
    }
    void Release() {
        ui.PointerUp(ui.WorldToCanvas(centre));
        RunSeconds(0.25);
    }
    // One click sound is enough for true. The buffer is not emptied here, so a test that needs
    // silence must ask before the click.
    bool ClickSounded() const {
        return std::count(AudioAssistant::mixBuffer.begin(), AudioAssistant::mixBuffer.end(),
                          TypeSound::Button) > 0;
    }
    float ScaleX() const { return button->transform().localScale().x; }

    // Initialised before the constructor body, which uses it; the base fixture has already built
    // the world by then.
    engine::ui::UiSystem& ui = world->System<engine::ui::UiSystem>();
    VLButton* button;
    ButtonAnim* animator;
    // Half of the 1080 x 1920 screen size set in the constructor.
    const engine::Vec2 centre{540, 960};
};

TEST_F(ButtonAnimTest, PressShrinksTheButtonAndReleaseRestoresItWithTheClick) {
    ASSERT_NE(animator, nullptr);
    // The selectable's own transition is off, which leaves the press effect to the animator.
    EXPECT_EQ(button->transition, engine::ui::Selectable::Transition::None);
    Press();
    EXPECT_NEAR(ScaleX(), 0.92f, 1e-3f);
    EXPECT_FALSE(ClickSounded());
    Release();
    EXPECT_NEAR(ScaleX(), 1, 1e-3f);
    EXPECT_TRUE(ClickSounded());
}

// The flag blocks the pointer effects as a whole, so the scale still reads 1 and no sound is
// queued once the pointer is up again.
TEST_F(ButtonAnimTest, AButtonThatIsNotInteractableNeitherShrinksNorSounds) {
    button->interactable = false;
    Press();
    Release();
    EXPECT_FLOAT_EQ(ScaleX(), 1);
    EXPECT_FALSE(ClickSounded());
}

TEST_F(ButtonAnimTest, FadesWithoutACanvasGroupDoNothingAndNeverComplete) {
    world->Destroy(button->GetComponent<engine::ui::CanvasGroup>());
    // Lets the destruction take effect, so that the component added next finds no group.
    world->StepFrame();
    ButtonAnim* bare = button->gameObject().AddComponent<ButtonAnim>();  // takes the button without a group
    bare->showAnimType = ButtonAnim::ShowAnimType::FadeIn;
    bare->hideAnimType = ButtonAnim::HideAnimType::FadeOut;
    // One counter serves both calls, so a completion from either the show or the hide would fail
    // the test. Code that waits for these callbacks must therefore make sure the button has a
    // group.
    int completed = 0;
    bare->ShowAnim([&] { ++completed; });
    bare->HideAnim([&] { ++completed; });
    RunSeconds(1);
    EXPECT_EQ(completed, 0);
}

TEST_F(ButtonAnimTest, SeparateAxisShowCompletesWhenItsHorizontalTweenEnds) {
    animator->showAnimType = ButtonAnim::ShowAnimType::FromScale;
    animator->separateAxisShowAnim = true;
    animator->showAnimXAxisEasingType = EasingType::Linear;
    animator->showAnimYAxisEasingType = EasingType::OutBounce;
    int completed = 0;
    animator->ShowAnim([&] { ++completed; });
    // Read before any frame has run: ShowAnim itself sets the start scale and alpha, so the button
    // does not flash at full size first.
    EXPECT_FLOAT_EQ(ScaleX(), 0);
    EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::CanvasGroup>()->alpha, 0);
    // Stops 0.05 s short of the end, and the next run passes it by 0.05 s, which pins the
    // completion to the tween's length.
    RunSeconds(animator->showAnimTime - 0.05);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(ScaleX(), 1);
}

TEST_F(ButtonAnimTest, HidingDeactivatesAtOnceOrAfterTheHideAnimation) {
    button->Hide(true);
    EXPECT_FALSE(button->gameObject().activeSelf());
    button->Show(true);
    EXPECT_TRUE(button->gameObject().activeSelf());
    // Without the instant flag, Hide keeps the object active until the scale tween ends;
    // deactivating it sooner would cut the animation off.
    animator->hideAnimType = ButtonAnim::HideAnimType::ToScale;
    button->Hide(false);
    EXPECT_TRUE(button->gameObject().activeSelf());
    RunSeconds(animator->hideAnimTime + 0.05);
    EXPECT_FALSE(button->gameObject().activeSelf());
    // The hidden button keeps the shrunken scale; hiding does not put it back to 1.
    EXPECT_FLOAT_EQ(ScaleX(), animator->targetScale);
}

TEST_F(ButtonAnimTest, TheFixedPressEffectGrowsTheGraphicOnlyForAnInteractableButton) {
    engine::ui::Image* icon = UiStyle::Icon(button->transform(), "Icon", "Star", {80, 80});
    auto* effect = button->gameObject().AddComponent<ButtonAnimation>();
    effect->btnGraphic = &icon->transform();
    // Gives the new component a frame to start before the pointer arrives.
    world->StepFrame();
    Press();
    // This is the icon's local scale, so the button's own shrink to 0.92 does not enter the
    // number.
    EXPECT_NEAR(icon->transform().localScale().x, 1.1f, 1e-3f);
    Release();
    EXPECT_NEAR(icon->transform().localScale().x, 1, 1e-3f);
    button->interactable = false;
    Press();
    EXPECT_NEAR(icon->transform().localScale().x, 1, 1e-3f);
}

}  // namespace
}  // namespace game::testing
