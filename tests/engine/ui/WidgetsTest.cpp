/*
 * Exercises the larger widgets from input to visible result: text field, slider, grid, label
 * links, drawing and the web address check. The widget tests build a small tree with the fixture,
 * feed it taps, keys, text or settings, and then read the widget's state, the label or rectangle
 * it drives, or the draw commands it produced. Listeners write into local variables captured by
 * reference, so they are only valid within their own test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UrlOpener.h"

namespace engine::ui {
namespace {

using WidgetsTest = UiFixture;

TEST_F(WidgetsTest, InputFieldTakesTypedTextWhileFocusedAndEndsTheEditOnAPressElsewhere) {
    GameObject* canvas = MakeCanvas();
    Image* box = MakeImage(canvas, "Name", {600, 100}, {0, 300});
    auto* field = box->gameObject().AddComponent<InputField>();
    // The field keeps its text itself and shows it through this separate label, which is why the
    // two are checked apart below.
    field->textComponent = MakeElement(&box->gameObject(), "Text", {600, 100})->AddComponent<Label>();
    // The limit counts characters, not bytes: "é" takes two bytes in UTF-8, yet "Béaxy" fits as
    // five.
    field->characterLimit = 5;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.AddListener("Log", [&](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener("Log", [&](const std::string& text) { ends.push_back(text); });
    std::vector<bool> keyboard;
    ui.SetTextInputSwitch([&](bool on) { keyboard.push_back(on); });

    ui.SubmitText("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no text";
    Tap({540, 960 + 300});
    ASSERT_TRUE(field->isFocused());
    ui.SubmitText("Bé");
    // Two characters are already in, so of a, x, y, z only the first three fit and z is lost.
    ui.SubmitText("a\nxyz");  // control characters are dropped; the limit cuts the rest
    EXPECT_EQ(field->text(), "Béaxy");
    // Backspace removes the y at the caret, Home moves the caret to the front, and Delete then
    // removes the B after it, leaving "éax" with the caret first.
    ui.SubmitKey(EditKey::Backspace);
    ui.SubmitKey(EditKey::Home);
    ui.SubmitKey(EditKey::Delete);
    EXPECT_EQ(field->text(), "éax");
    EXPECT_EQ(field->textComponent->text, "|éax") << "the caret shows while focused";
    // Nothing lies at this point; a press on empty space ends the edit too. It fires onEndEdit
    // once with the final text and turns text input off again.
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->textComponent->text, "éax");
    EXPECT_EQ(ends, (std::vector<std::string>{"éax"}));
    EXPECT_EQ(changes.back(), "éax");
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, TheBackKeyEndsAnEditFirstAndOtherwiseReachesTheBackHandler) {
    InputSystem& input = world.System<InputSystem>();
    input.OnScreenSize({1080, 1920});
    GameObject* canvas = MakeCanvas();
    Image* box = MakeImage(canvas, "Name", {600, 100});
    auto* field = box->gameObject().AddComponent<InputField>();
    field->textComponent = MakeElement(&box->gameObject(), "Text", {600, 100})->AddComponent<Label>();
    int backs = 0;
    ui.SetBackHandler([&] { ++backs; });
    // Each press runs two frames, one with the key down and one after its release, so a handler
    // called per frame instead of per press would be counted twice.
    auto pressEscape = [&] {
        input.BeginFrame();
        input.OnKeyDown("escape");
        world.StepFrame();
        input.OnKeyUp("escape");
        input.BeginFrame();
        world.StepFrame();
    };

    // Focus is given directly, without a tap, so the field is being edited when the first escape
    // arrives.
    ui.Focus(field);
    pressEscape();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(backs, 0) << "the key that ends an edit goes no further";
    pressEscape();
    EXPECT_EQ(backs, 1) << "once per press, however many frames follow";
}

TEST_F(WidgetsTest, SliderClampsItsValueAndFollowsThePointer) {
    GameObject* canvas = MakeCanvas();
    Image* track = MakeImage(canvas, "Track", {400, 40});
    auto* slider = track->gameObject().AddComponent<Slider>();
    GameObject* fill = MakeElement(&track->gameObject(), "Fill", {0, 0});
    // The slider shows its value by moving this element's right anchor: 0.25 puts anchorMax.x at a
    // quarter of the track, while y stays at full height.
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->SetValue(2);
    EXPECT_EQ(slider->value(), 1);
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->GetComponent<RectTransform>()->anchorMax(), (Vec2{0.25f, 1}));
    float reported = -1;
    slider->onValueChanged.AddListener("Log", [&](float value) { reported = value; });
    // The track runs from 340 to 740, so x = 640 is 300 / 400 = 0.75. A tap has no move event, so
    // the press alone must set the value.
    Tap({540 + 100, 960});  // three quarters along the track
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(reported, 0.75f, 1e-4f);
    slider->wholeNumbers = true;
    // The range has to grow before the next SetValue, or 6.6 would be clamped to 1 instead of
    // rounded to 7.
    slider->maxValue = 10;
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->value(), 7);
}

TEST_F(WidgetsTest, GridPlacesCellsRowByRowAndGrowsToHoldThem) {
    GameObject* canvas = MakeCanvas();
    GameObject* holder = MakeElement(canvas, "Grid", {500, 100});
    auto* grid = holder->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->padding.left = 5;
    grid->padding.top = 7;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->fitContent = true;
    std::vector<RectTransform*> cells;
    for (int index = 0; index < 5; ++index) {
        // The cells start at 1 x 1; the grid overrides that with its cellSize, as the width check
        // at the end confirms.
        cells.push_back(MakeElement(holder, "Cell", {1, 1})->GetComponent<RectTransform>());
    }
    MakeElement(holder, "Hidden", {1, 1})->SetActive(false);
    ui.UpdateLayout();
    RectTransform* area = holder->GetComponent<RectTransform>();
    // Five cells in two columns need three rows, with spacing only between rows: 7 + 150 + 40 =
    // 197. With fitContent this replaces the holder's height of 100.
    EXPECT_FLOAT_EQ(area->size().y, 7 + 3 * 50 + 2 * 20) << "three rows";
    Rect gridRect = area->WorldRect();
    struct Expected {
        int cell;
        float left, top;  // from the grid's top-left corner
    };
    // Column step is 100 + 10 and row step is 50 + 20. Cell 1 starts at 5 + 110 = 115, cell 2
    // opens the second row at 7 + 70 = 77, and cell 4 opens the third at 7 + 140 = 147.
    for (Expected expected :
         {Expected{0, 5, 7}, Expected{1, 115, 7}, Expected{2, 5, 77}, Expected{4, 5, 147}}) {
        SCOPED_TRACE(expected.cell);
        Rect placed = cells[expected.cell]->WorldRect();
        EXPECT_NEAR(placed.x - gridRect.x, expected.left, 1e-3f);
        // World y points up, so the distance from the top is measured between the upper edges.
        EXPECT_NEAR(gridRect.yMax() - placed.yMax(), expected.top, 1e-3f);
        EXPECT_NEAR(placed.width, 100, 1e-3f);
    }
}

TEST_F(WidgetsTest, LabelFindsTheLinkUnderAPointAndHidesItsTags) {
    GameObject* canvas = MakeCanvas();
    auto* label = MakeElement(canvas, "Text", {1000, 100})->AddComponent<Label>();
    label->fontSize = 40;
    label->alignH = TextAlignH::Left;
    label->text = "Read our <link=\"https://example.com/terms\">terms</link> now";
    EXPECT_EQ(label->DisplayText(), "Read our terms now");
    Rect area = label->rectTransform()->WorldRect();
    // With the estimated metrics every glyph is 0.55 em wide: "terms" spans characters 9 to 14.
    float glyph = 40 * 0.55f;
    // Character 11.5 is the middle of "terms", while character 2 lies within "Read". Positions
    // count displayed characters only; the tag takes up no width.
    Vec2 onLink{area.x + glyph * 11.5f, area.center().y};
    Vec2 offLink{area.x + glyph * 2, area.center().y};
    EXPECT_EQ(label->FindLinkAt(onLink).value_or(""), "https://example.com/terms");
    EXPECT_FALSE(label->FindLinkAt(offLink).has_value());
    // With rich text off the tag is no longer read as markup, so the same point finds no link.
    label->richText = false;
    EXPECT_FALSE(label->FindLinkAt(onLink).has_value());
}

TEST_F(WidgetsTest, DrawingMultipliesGroupAlphaAndClipsToMasks) {
    Canvas2D canvas2D;
    canvas2D.BeginFrame({1080, 1920});
    ui.SetCanvas(&canvas2D);
    GameObject* canvas = MakeCanvas(CanvasLayer::Popup);
    GameObject* window = MakeElement(canvas, "Window", {200, 200});
    window->AddComponent<CanvasGroup>()->alpha = 0.5f;
    window->AddComponent<RectMask>();
    Image* wide = MakeImage(window, "Wide", {600, 100});
    // The image's own alpha multiplies with the group's: 0.8 * 0.5 = 0.4.
    wide->color = Color{1, 0, 0, 0.8f};
    MakeImage(canvas, "Hidden", {10, 10})->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    world.StepFrame();
    const CanvasLayerCommands& commands = canvas2D.Commands(CanvasLayer::Popup);
    ASSERT_EQ(commands.images.size(), 1u) << "a fully transparent group draws nothing";
    // The image is 600 wide but its window only 200, so the command carries the mask as a clip
    // rectangle 200 wide.
    const CanvasImage& drawn = commands.images[0];
    EXPECT_NEAR(drawn.style.color.a, 0.4f, 1e-4f);
    EXPECT_NEAR(drawn.clip.width, 200, 1e-3f);
    EXPECT_NEAR(drawn.rect.y, 960 - 50, 1e-3f) << "canvas rectangles are y-down";
    // `canvas2D` is a local and dies before the fixture's world does, so the interface system must
    // let go of it first.
    ui.SetCanvas(nullptr);
}

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    };
    for (Case test : {Case{"https://example.com/privacy", true}, Case{"HTTP://example.com", true},
                      Case{"ftp://example.com", false}, Case{"javascript:alert(1)", false},
                      Case{"file:///etc/passwd", false}, Case{"https://", false}, Case{"https:///x", false},
                      Case{"https://a.com/\"; rm -rf /", false}, Case{"www.example.com", false}}) {
        SCOPED_TRACE(test.url);
        EXPECT_EQ(UrlOpener::IsWebAddress(test.url), test.web);
    }
}

}  // namespace
}  // namespace engine::ui
