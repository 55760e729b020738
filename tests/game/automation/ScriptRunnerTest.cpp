/*
 * Runs JSON scripts through ParseScript and ScriptRunner against a small form panel, and checks
 * both the effect on the form and the runner's final state. Play drives input, runner and world in
 * a fixed order until the script is done, has failed or runs out of time. The form records presses
 * and finished names, while the shared log carries the events that a script can wait for. Failures
 * are checked by their message, which has to name the step and the reason.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/automation/ScriptRunner.h"
#include "game/services/AnalyticManager.h"
#include "game/ui/VLButton.h"
#include "tests/game/automation/AutomationTestSupport.h"
#include "tests/game/ui/PanelTestSupport.h"

namespace game {
namespace {

// A main screen with a shown, a hidden and a locked button and a name field
// that takes the name when its edit ends, as the game's does.
class FormPanel : public UIPanel {
public:
    UiPanelType GetId() const override { return UiPanelType::MainScreen; }
    std::vector<std::string> pressed;
    std::function<void()> onPress;
    // Filled when an edit ends, not while letters arrive, so one typed name should give one entry.
    std::vector<std::string> namesTaken;
    engine::ui::InputField* nameInput = nullptr;
};

void RegisterFormPanel() {
    PanelTemplates::Register("MainScreen", UiPanelType::MainScreen, [](engine::Transform* parent) {
        auto* panel = UiStyle::MakePanel<FormPanel>(parent, "MainScreen");
        for (const char* name : {"shown", "hidden", "locked"}) {
            VLButton* button = UiStyle::Button(panel->transform(), name, name);
            button->onClick.AddListener(name, [panel, name] {
                panel->pressed.emplace_back(name);
                if (panel->onPress)
                    panel->onPress();
            });
            // The hidden and the locked button are registered too. The runner can then find them
            // and say why they cannot be pressed, instead of reporting that there is no such
            // button.
            UiStyle::RegisterButton(UiPanelType::MainScreen, name, *button);
            // Wrapped in a string so that the text is compared; two const char pointers would be
            // compared by address.
            if (std::string(name) == "hidden")
                button->gameObject().SetActive(false);
            if (std::string(name) == "locked")
                button->interactable = false;
        }
        engine::ui::Image* box = UiStyle::Box(panel->transform(), "nameInput", {600, 104}, UiPalette::Panel);
        // The field sits on the same object as its box, which is named nameInput, the name the
        // scripts use after the panel's.
        panel->nameInput = box->gameObject().AddComponent<engine::ui::InputField>();
        panel->nameInput->targetGraphic = box;
        panel->nameInput->textComponent = UiStyle::Text(box->transform(), "Text", "");
        panel->nameInput->onEndEdit.AddListener(
            "ChangeName", [panel](const std::string& name) { panel->namesTaken.push_back(name); });
        return &panel->gameObject();
    });
}

class ScriptRunnerTest : public testing::PanelTest {
protected:
    ScriptRunnerTest() {
        RegisterFormPanel();
        ResetWorld();
        // Fetched after ResetWorld because the input system belongs to the new world.
        input = &world->System<engine::InputSystem>();
        form = Show<FormPanel>(UiPanelType::MainScreen);
    }

    // Plays the script frame by frame as the application does, for at most
    // seconds of game time; returns the runner for its state and failure.
    std::unique_ptr<ScriptRunner> Play(const std::string& script, double seconds,
                                       const std::function<void(double)>& eachFrame = {}) {
        std::string error;
        // A script that does not parse marks the test as failed with the parser's message. The
        // runner then gets an empty list of steps, so the missing result is not dereferenced.
        auto steps = ParseScript(script, error);
        EXPECT_TRUE(steps) << error;
        auto runner = std::make_unique<ScriptRunner>(*world, *input, recorded.log,
                                                     steps ? std::move(*steps) : std::vector<ScriptStep>{},
                                                     AutomationHooks{});
        // Ends early once the runner is Done or Failed. A script still Running at the limit is
        // returned in that state, and the caller's state check then fails.
        for (double at = 0; at < seconds && runner->state() == ScriptRunner::State::Running;
             at += 1.0 / 60.0) {
            // The runner acts between the start of the input frame and the world's step, so the
            // world handles its input in the same frame. AfterFrame lets it look at the outcome,
            // and the test's callback comes last.
            input->BeginFrame();
            runner->BeforeFrame();
            world->StepFrame(1.0 / 60.0);
            runner->AfterFrame();
            if (eachFrame)
                eachFrame(at);
        }
        return runner;
    }

    testing::RecordedLog recorded;
    engine::InputSystem* input = nullptr;
    FormPanel* form = nullptr;
};

TEST_F(ScriptRunnerTest, TypedTextReachesTheGameAtTheEndOfTheEdit) {
    ASSERT_NE(form, nullptr);
    auto runner = Play(
        R"([{"type": {"field": "MainScreen/nameInput", "text": "Ana"}}, {"press": "MainScreen/shown"}])", 1);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done) << runner->failure();
    EXPECT_EQ(form->nameInput->text(), "Ana");
    // A single entry holding the whole name shows that the game got it once, not letter by letter.
    EXPECT_EQ(form->namesTaken, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(form->nameInput->isFocused());
    // The press after the typing shows that the script went on once the edit was over.
    EXPECT_EQ(form->pressed, (std::vector<std::string>{"shown"}));
}

TEST_F(ScriptRunnerTest, AWaitForAnEventTakesTheOneItsStepBeforeCausedAndEachOnlyOnce) {
    // The script says LevelPass, but the log holds the name that AnalyticManager makes of it, so
    // the runner has to match the event under that name.
    const std::string sent = AnalyticManager::GetCorrectEventName("LevelPass");
    // The press's own handler sends it, before the wait has begun.
    form->onPress = [&] { recorded.log.Append("analytics", sent); };
    bool sentAgain = false;
    // The first wait allows 1 s and the next event comes at 2 s, so it can succeed only with the
    // event sent by the press. The second wait has 5 s and must hold out for the new event.
    auto runner = Play(R"([{"press": "MainScreen/shown"}, {"waitFor": {"event": "LevelPass"}, "timeout": 1},
                           {"waitFor": {"event": "LevelPass"}, "timeout": 5}])",
                       6, [&](double at) {
                           // The flag keeps this to one event, although the condition on the time
                           // stays true for the later frames.
                           if (at >= 2 && !sentAgain) {
                               recorded.log.Append("analytics", sent);
                               sentAgain = true;
                           }
                       });
    EXPECT_EQ(runner->state(), ScriptRunner::State::Done) << runner->failure();
    EXPECT_GE(world->time().time, 2.0);  // the second wait took the second event, not the first again
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeDoneFailsTheRunNamingIt) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // The failure is searched for as part of the message, so some cases leave out the step. A step
    // with a label is named by it, otherwise by its number counted from 1: a wait followed by a
    // bad press fails as step 2.
    const Case cases[] = {
        {R"([{"press": "MainScreen/hidden", "label": "press it"}])",
         "script press it: button MainScreen/hidden is hidden"},
        {R"([{"press": "MainScreen/locked"}])",
         "script step 1: button MainScreen/locked is not interactable"},
        {R"([{"wait": 0.1}, {"press": "Nowhere/button"}])", "script step 2: no button Nowhere/button"},
        {R"([{"type": {"field": "MainScreen/ageInput", "text": "9"}}])",
         "no input field MainScreen/ageInput"},
        {R"([{"waitFor": {"panel": "VictoryScreen"}, "timeout": 1, "label": "win"}])",
         "script win: panel VictoryScreen did not open within the timeout"},
        {R"([{"waitFor": {"event": "LevelPass"}, "timeout": 1}])",
         "event LevelPass was not sent within the timeout"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script);
        // Three seconds outlast the 1 s timeouts in the cases, so a runner that ignored its
        // timeout would still be Running here.
        auto runner = Play(test.script, 3);
        EXPECT_EQ(runner->state(), ScriptRunner::State::Failed);
        EXPECT_NE(runner->failure().find(test.failure), std::string::npos) << runner->failure();
    }
    // Checked after the whole loop: neither the hidden nor the locked button ran its listener in
    // any case.
    EXPECT_TRUE(form->pressed.empty());
}

TEST_F(ScriptRunnerTest, AFieldOnAHiddenScreenIsNotTypedInto) {
    // Switches off the root of the screen and leaves the field's own object active, so the runner
    // has to notice that something above the field hides it.
    form->root->SetEnabled(false);
    auto runner = Play(R"([{"type": {"field": "MainScreen/nameInput", "text": "Ana"}}])", 1);
    EXPECT_EQ(runner->state(), ScriptRunner::State::Failed);
    EXPECT_NE(runner->failure().find("input field MainScreen/nameInput is hidden"), std::string::npos)
        << runner->failure();
    // The step must fail before an edit is finished, so no name reaches the form.
    EXPECT_TRUE(form->namesTaken.empty());
}

}  // namespace
}  // namespace game
