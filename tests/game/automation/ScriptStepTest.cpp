/*
 * These tests check how ParseScript turns JSON text into automation steps. A good script returns
 * the list of steps with defaults filled in, while a bad one returns nothing and puts a message in
 * the error argument. One long script covers the accepted forms, and a table of small ones covers
 * the refusals.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/automation/ScriptStep.h"

namespace game {
namespace {

TEST(ScriptParse, ReadsEveryStepKind) {
    const std::string text = R"([
        {"wait": 1.5, "label": "settle"},
        {"waitFor": {"panel": "VictoryScreen"}, "timeout": 12},
        {"waitFor": {"event": "LevelPass"}},
        {"tap": "field"},
        {"press": "VictoryScreen/claimBtn"},
        {"joystick": [0.5, -1], "seconds": 2},
        {"key": "k"},
        {"type": {"field": "MainScreen/nameInput", "text": "Ana"}},
        {"focus": false}, {"pause": true}, {"snapshot": "end"}, {"autoplay": 60}, {"quit": true}
    ])";
    std::string error;
    auto steps = ParseScript(text, error);
    // Stops here with the parser's message if nothing was returned, as the lines below dereference
    // the result.
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 13u);
    EXPECT_EQ((*steps)[0].label, "settle");
    EXPECT_EQ((*steps)[1].kind, ScriptStep::Kind::WaitForPanel);
    EXPECT_DOUBLE_EQ((*steps)[1].seconds, 12);
    // The third step gives neither a timeout nor a label, so it gets the default wait and a label
    // made from its position counted from 1.
    EXPECT_DOUBLE_EQ((*steps)[2].seconds, kDefaultWaitTimeout);
    EXPECT_EQ((*steps)[2].label, "step 3");
    EXPECT_EQ((*steps)[5].axes, engine::Vec2(0.5f, -1.0f));
    EXPECT_EQ((*steps)[7].text, "Ana");
    EXPECT_FALSE((*steps)[8].flag);
}

TEST(ScriptParse, RefusesBadScriptsNamingTheStep) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // The cases go from a wrong overall shape, through bad values, to several actions in one step
    // and members that do not belong to the action. A day is 86400 seconds, so 86401 is the first
    // whole number refused.
    const Case cases[] = {
        {"{}", "not a JSON array"},
        {"[1]", "step 1 is not a JSON object"},
        {R"([{"wait": 1}, {"wait": "soon"}])", "step 2 \"wait\""},
        {R"([{"wait": 1e300}])", "\"wait\""},
        {R"([{"joystick": [2, 0], "seconds": 1}])", "-1...1"},
        {R"([{"joystick": [0, 0]}])", "needs \"seconds\""},
        {R"([{"press": "claimBtn"}])", "Panel/button"},
        {R"([{"waitFor": {"screen": "x"}}])", "\"waitFor\""},
        {R"([{"fly": true}])", "no known action"},
        {R"([{"wait": 1, "press": "A/b"}])", "step 1 has more than one action (\"wait\" and \"press\")"},
        {R"([{"tap": "field", "timeuot": 5}])", "member \"timeuot\""},
        {R"([{"press": "A/b", "timeout": 5}])", "member \"timeout\""},
        {R"([{"key": "k", "seconds": 1}])", "member \"seconds\""},
        {R"([{"wait": 86401}])", "a day"},
        {R"([{"waitFor": {"panel": "MainScreen"}, "timeout": 1e6}])", "a day"},
        {R"([{"autoplay": 100000}])", "a day"},
        {"[{\"wait\": 1}", "not valid JSON"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        std::string error;
        EXPECT_FALSE(ParseScript(test.text, error));
        // Looks for a fragment only, so the rest of the message can be reworded freely.
        EXPECT_NE(error.find(test.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace game
