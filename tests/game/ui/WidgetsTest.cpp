/*
 * Runs UI widgets in a live engine world and checks the state they leave behind: fill amounts,
 * texts, sizes, positions, sprites and event counts. WidgetsTest adds a 1080 × 1920 canvas and a
 * main screen to the shared panel fixture, and the tweener and fill-bar fixtures build on that. A
 * test attaches components to the screen or its children, triggers them, and advances the clock
 * with Run or StepFrame where the effect needs time. Tests that install a local backend or URL
 * opener take it out again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UrlOpener.h"
#include "game/core/GameManager.h"
#include "game/ui/PointerHandler.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TextLinkHandler.h"
#include "game/ui/TextSizer.h"
#include "game/ui/UIItem.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UITweener.h"
#include "game/ui/UITypeWriter.h"
#include "game/ui/UiSprites.h"

namespace game::testing {
namespace {

// Hands out textures and keeps their pictures, so a test can see which picture an image shows.
class PictureBackend final : public engine::RenderBackend {
public:
    engine::Vec2 DrawableSize() const override { return {1080, 1920}; }
    bool DrawFrame(const engine::FrameDrawList&) override { return true; }
    engine::TextureHandle CreateTexture(const engine::Image& image, bool) override {
        // Handles count up from 1 and are not reused, so the id of a destroyed texture cannot
        // later stand for another picture. The image is copied because the reference is only the
        // caller's.
        pictures[next] = image;
        return engine::TextureHandle{next++};
    }
    bool UpdateTexture(engine::TextureHandle, const engine::Image&) override { return false; }
    void DestroyTexture(engine::TextureHandle texture) override { pictures.erase(texture.id); }

    std::map<std::uint32_t, engine::Image> pictures;
    std::uint32_t next = 1;
};

// A screen panel to build widgets on, with the clock stepped in hundredths.
class WidgetsTest : public PanelTest {
protected:
    WidgetsTest() {
        ui.SetScreenSize({1080, 1920});
        screen = gui->NewPanel(UiPanelType::MainScreen);
    }

    engine::Transform& Root() { return screen->transform(); }
    void Run(double seconds) {
        // Adding a half before truncating gives the nearest count of steps. 0.3 - 0.2f, for
        // example, comes out just under 0.1 and would otherwise give 9 steps instead of 10.
        for (int step = 0; step < static_cast<int>(seconds * 100 + 0.5); ++step)
            world->StepFrame(0.01);
    }

    // The initializer may read world because the base constructor has already built it. After
    // another ResetWorld, ui and screen would still refer to the old world.
    engine::ui::UiSystem& ui = world->System<engine::ui::UiSystem>();
    UIPanel* screen;
};

TEST_F(WidgetsTest, PointerIsOverTheInterfaceOnlyAboveElementsOfTheInterfaceLayer) {
    engine::ui::Image* button = UiStyle::Box(Root(), "Button", {200, 200}, UiPalette::Primary);
    engine::ui::Image* elsewhere = UiStyle::Box(Root(), "WorldMarker", {200, 200}, UiPalette::Primary);
    elsewhere->rectTransform()->SetAnchoredPosition({0, 500});
    // Both boxes are made the same way; the layer is what sets this one apart for the pointer
    // check.
    elsewhere->gameObject().layer = 0;
    struct Case {
        const char* name;
        engine::Vec2 point;
        bool over;
    };
    // The canvas center is (540, 960), where the button sits. The marker is 500 higher, at (540,
    // 1460), and (100, 100) lies outside both, as each box reaches only 100 units from its center.
    for (Case test :
         {Case{"on the button", {540, 960}, true}, Case{"on an element of another layer", {540, 1460}, false},
          Case{"on the play field", {100, 100}, false}}) {
        SCOPED_TRACE(test.name);
        ui.PointerMove(ui.WorldToCanvas(test.point));
        EXPECT_EQ(PointerHandler::IsPointerOverUI(), test.over);
    }
    (void)button;
}

TEST_F(WidgetsTest, LevelBarFillsInQuartersAndShowsTheThemesOfItsBlock) {
    PictureBackend backend;
    world->System<engine::RenderSystem>().SetBackend(&backend);
    ConfigManager* config = ConfigManager::Instance();
    // The wrap-around expected below counts on exactly six levels, so whatever the config already
    // held is dropped.
    config->Levels.clear();
    const int kThemes = 6;
    for (int index = 0; index < kThemes; ++index) {
        auto theme = std::make_shared<ThemeConfig>();
        theme->Icon = "test_theme_" + std::to_string(index);
        // index is captured by value because the picture may be drawn after the loop has moved on.
        UiSprites::RegisterPicture(theme->Icon, [index](int size) {
            engine::Image picture(size, size);
            picture.At(0, 0)[0] = static_cast<std::uint8_t>(index);  // the theme's number in its first pixel
            return picture;
        });
        LevelConfig level;
        level.Theme = theme;
        config->Levels.push_back(level);
    }
    GameManager* game = GameManager::Instance();
    auto* bar = Root().gameObject().AddComponent<ProgressBar>();
    bar->currentTheme = UiStyle::Box(Root(), "Current", {100, 100}, UiPalette::Panel);
    bar->nextTheme = UiStyle::Box(Root(), "Next", {100, 100}, UiPalette::Panel);
    bar->progress = UiStyle::Box(Root(), "Fill", {400, 40}, UiPalette::Fill);
    // Follows the image's texture id back to the stored picture and reads the first byte, which is
    // the theme's index. An image whose texture did not come from this backend makes at() throw.
    auto themeShown = [&](const engine::ui::Image* image) {
        return backend.pictures.at(image->sprite.texture.id).At(0, 0)[0];
    };
    struct Case {
        int level;
        float fill;
        int current, next;
    };
    // The fill follows the place in a block of four levels: level 7 is the third of its block, so
    // 0.75. The current theme is (level - 1) modulo 6 and the next one lies four further on: level
    // 4 shows theme 3 and then (3 + 4) modulo 6 = 1.
    for (Case test : {Case{1, 0.25f, 0, 4}, Case{2, 0.5f, 1, 5}, Case{4, 1.0f, 3, 1}, Case{5, 0.25f, 4, 2},
                      Case{7, 0.75f, 0, 4}}) {
        SCOPED_TRACE(test.level);
        game->data.user.level = test.level;
        // The bar is brought up to date by this call, so it has to follow each change of the
        // level.
        bar->Init();
        EXPECT_FLOAT_EQ(bar->progress->fillAmount(), test.fill);
        EXPECT_EQ(themeShown(bar->currentTheme.Get()), test.current);
        EXPECT_EQ(themeShown(bar->nextTheme.Get()), test.next);
    }
    // The backend is a local and the world outlives it. Left attached, it would be a dead object
    // by the time the world is torn down.
    world->System<engine::RenderSystem>().SetBackend(nullptr);
}

// A tweener whose node rests at x = 0 and slides in from 100 to the left.
class TweenerTest : public WidgetsTest {
protected:
    TweenerTest() {
        engine::GameObject* node = UiStyle::Element(Root(), "Node", {100, 100});
        group = node->AddComponent<engine::ui::CanvasGroup>();
        tweener = node->AddComponent<UITweener>();
        tweener->Root = group;
        // AnimIn ends in OnForwardFinish and AnimOut in OnReserveFinish; separate counters show
        // that each direction raises its own event.
        tweener->OnForwardFinish.AddListener("Count", [this] { ++forwardFinished; });
        tweener->OnReserveFinish.AddListener("Count", [this] { ++backwardFinished; });
    }
    float X() const { return group->transform().localPosition().x; }

    engine::ui::CanvasGroup* group;
    UITweener* tweener;
    int forwardFinished = 0;
    int backwardFinished = 0;
};

// No frame is stepped here, so with an empty setup list the finish events must be raised inside
// AnimIn and AnimOut themselves.
TEST_F(TweenerTest, ATweenerWithoutSetupsFinishesAtOnce) {
    tweener->AnimIn();
    EXPECT_EQ(forwardFinished, 1);
    tweener->AnimOut();
    EXPECT_EQ(backwardFinished, 1);
}

TEST_F(TweenerTest, SetupsPlayAfterTheirDelaysAndTheFinishComesAfterTheLongest) {
    // Each setup gives the kind, the delay, the duration and the start and end values. The slide
    // ends at 0 + 0.2 s and the fade at 0.1 + 0.3 s, so the longest is 0.4 s.
    tweener->Anims = {{UITweener::ANIM::MOVE_LEFT, 0, 0.2f, 100, 0},
                      {UITweener::ANIM::FADE, 0.1f, 0.3f, 0, 1}};
    EXPECT_FLOAT_EQ(tweener->MaxDuration(), 0.4f);
    tweener->AnimIn();
    EXPECT_FLOAT_EQ(X(), -100) << "the start state: 100 to the left of the rest position";
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Run(0.05);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the fade waits for its delay";
    // Now at 0.25 s: the slide has ended at 0.2 s, but the fade runs until 0.4 s, so the finish
    // event must still be held back. The next Run reaches 0.45 s.
    Run(0.2);
    EXPECT_NEAR(X(), 0, 1e-3f);
    EXPECT_EQ(forwardFinished, 0);
    Run(0.2);
    EXPECT_EQ(forwardFinished, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Going out plays the setups back towards their start values, so the node ends 100 to the left
    // again; 0.45 s covers the same 0.4 s.
    tweener->AnimOut();
    Run(0.45);
    EXPECT_EQ(backwardFinished, 1);
    EXPECT_NEAR(X(), -100, 1e-3f);
}

TEST_F(TweenerTest, HideInFinishDeactivatesTheTweenerWhenATweenEnds) {
    tweener->HideInFinish = true;
    tweener->Anims = {{UITweener::ANIM::SCALE, 0, 0.1f, 0, 1}};
    tweener->AnimIn();
    // Passes the end of the only tween, at 0.1 s.
    Run(0.15);
    EXPECT_FALSE(tweener->gameObject().activeSelf());
}

TEST_F(TweenerTest, APlayerRunsItsActiveTweenersAndFinishesAfterTheLongest) {
    tweener->Anims = {{UITweener::ANIM::SCALE, 0, 0.3f, 0, 1}};
    auto* player = Root().gameObject().AddComponent<UITweenPlayer>();
    int finished = 0;
    player->OnForwardFinish.AddListener("Count", [&] { ++finished; });
    player->PlayForward();
    EXPECT_EQ(finished, 1) << "an empty player finishes at once";
    // A started scale tween would have put the node at its start value of 0 at once, as the slide
    // does in the test above; a scale of 1 therefore proves that nothing was started.
    EXPECT_FLOAT_EQ(group->transform().localScale().x, 1) << "and starts nobody";
    player->ListTween = {tweener};
    player->PlayForward();
    EXPECT_FLOAT_EQ(player->MaxDuration(), 0.3f);
    // 0.2 s is short of the tweener's 0.3 s, so the count stays at the 1 left by the empty run.
    // The following 0.15 s brings the time to 0.35 s and the count to 2.
    Run(0.2);
    EXPECT_EQ(finished, 1);
    Run(0.15);
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(group->transform().localScale().x, 1, 1e-3f);
}

TEST_F(WidgetsTest, TypewriterShowsOneMoreWordPerStepThenTheWholeText) {
    engine::ui::Label* text = UiStyle::Text(Root(), "Text", "");
    auto* label = text->gameObject().AddComponent<UILabel>();
    label->plainLabel = text;
    auto* writer = text->gameObject().AddComponent<UITypeWriter>();
    writer->Label = label;
    writer->Init("Knock them out", 0.9f);  // a step every 0.9 / (3 × 1.5) = 0.2 s
    // The first word appears inside Init, before any frame. Each word is added with a space in
    // front, and the last step puts in the original text, which is why the leading space is gone
    // at the end.
    EXPECT_EQ(text->text, " Knock");
    EXPECT_FALSE(writer->IsFinished);
    Run(0.21);
    EXPECT_EQ(text->text, " Knock them");
    Run(0.2);
    EXPECT_EQ(text->text, "Knock them out");
    EXPECT_TRUE(writer->IsFinished);
    // With no time to spread the words over, the whole text is set inside Init and the writer
    // counts as finished straight away.
    writer->Init("At once", 0);
    EXPECT_EQ(text->text, "At once");
    EXPECT_TRUE(writer->IsFinished);
}

// A fill bar of 400 units with a thumb.
class ProgressBarWrapTest : public WidgetsTest {
protected:
    ProgressBarWrapTest() {
        engine::ui::Image* background = UiStyle::Box(Root(), "BG", {400, 40}, UiPalette::Track);
        foreground = UiStyle::Box(background->transform(), "FG", {400, 40}, UiPalette::Fill);
        foreground->type = engine::ui::Image::Type::Filled;
        bar = background->gameObject().AddComponent<UIProgressBar>();
        bar->BG = background;
        bar->FG = foreground;
    }
    float Fill() const { return foreground->fillAmount(); }

    engine::ui::Image* foreground;
    UIProgressBar* bar;
};

TEST_F(ProgressBarWrapTest, AValueBelowTheCurrentOneWrapsWithTheTimeSharedByTheLegs) {
    struct Case {
        float from, to, firstLeg;
    };
    // A wrap takes 0.3 s in all, split by the distance of each leg. From 0.8 to 0.2 the legs are
    // 0.2 up to the end and 0.2 from empty, so the first takes 0.15 s. From 0.5 to 0.25 they are
    // 0.5 and 0.25, so it takes 0.3 × 0.5 / 0.75 = 0.2 s.
    for (Case test : {Case{0.8f, 0.2f, 0.15f}, Case{0.5f, 0.25f, 0.2f}}) {
        SCOPED_TRACE(test.from);
        bar->SetValue(test.from, test.to, false);
        // The value is the target as soon as SetValue returns; only the drawn fill lags behind.
        EXPECT_FLOAT_EQ(bar->value, test.to);
        // The checks sit 0.02 s before the turn and 0.01 s after it, to catch the fill nearly full
        // and then nearly empty. With the last Run the total is 0.31 s, one step past the end.
        Run(test.firstLeg - 0.02);
        EXPECT_GT(Fill(), test.from + (1 - test.from) * 0.5f) << "on its way to the end";
        Run(0.03);
        EXPECT_LT(Fill(), test.to) << "emptied, filling again";
        Run(0.3 - test.firstLeg);
        EXPECT_NEAR(Fill(), test.to, 1e-4f);
    }
}

TEST_F(ProgressBarWrapTest, RisingOrReversedValuesMoveStraightThereAndANewValueStopsAWrap) {
    bar->SetValue(0.2f, 0.6f, false);
    Run(0.31);
    EXPECT_NEAR(Fill(), 0.6f, 1e-4f);
    // Without a start value the bar moves on from where it is, 0.6. Passing true lets it fall
    // directly instead of wrapping.
    bar->SetValue(0.3f, true);
    Run(0.15);
    EXPECT_GT(Fill(), 0.3f);
    EXPECT_LT(Fill(), 0.6f) << "reversed: straight down, no wrap";
    Run(0.16);
    EXPECT_NEAR(Fill(), 0.3f, 1e-4f);
    // From 0.3 to 0.1 the way up is 0.7 of a total of 0.8, about 0.26 s, so at 0.05 s the second
    // leg is still to come. If it were not cancelled, it would later pull the fill down to 0.1;
    // the 0.5 s run below is long enough to show that.
    bar->SetValue(0.1f, false);  // a wrap...
    Run(0.05);
    bar->SetValue(0.5f, false);  // ...stopped by a rising value
    Run(0.5);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
}

TEST_F(ProgressBarWrapTest, SlicedBarsMoveTheForegroundsWidth) {
    bar->Sliced = true;
    bar->SetValue(0, 0.25f, false);
    Run(0.31);
    // A quarter of the 400-unit width; a sliced bar shows its value by size, not by fill amount.
    EXPECT_NEAR(foreground->rectTransform()->size().x, 100, 1e-3f);
}

TEST_F(ProgressBarWrapTest, TheThumbFollowsTheFillAndHidesNearTheEnd) {
    bar->Thumb = UiStyle::Box(foreground->transform(), "Thumb", {30, 60}, UiPalette::Panel);
    // Set on the image directly, not through SetValue, so the thumb has to pick the fill up from
    // the image during the frame.
    foreground->SetFillAmount(0.25f);
    world->StepFrame();
    // Measured from the middle of the bar: the left edge is at -200, and a quarter of 400 adds
    // 100.
    EXPECT_NEAR(bar->Thumb->rectTransform()->anchoredPosition().x, -200 + 100, 1e-3f);
    foreground->SetFillAmount(0.97f);
    world->StepFrame();
    EXPECT_FALSE(bar->Thumb->gameObject().activeSelf());
}

TEST_F(WidgetsTest, SelectingAToggleSwitchesTheOthersOffAndScalesThem) {
    auto* group = Root().gameObject().AddComponent<UIToggleGroup>();
    group->ScaleDiff = true;
    std::vector<UIToggle*> toggles;
    std::vector<engine::GameObject*> marks;
    int selected = -1;
    for (int index = 0; index < 3; ++index) {
        engine::GameObject* tab = UiStyle::Element(Root(), "Tab");
        auto* toggle = tab->AddComponent<UIToggle>();
        // The link has to be made both ways: the toggle points to its group here, and the group
        // lists the toggle below.
        toggle->group = group;
        marks.push_back(UiStyle::Element(tab->transform(), "Selected"));
        toggle->toggleObj = {marks.back()};
        // index is captured by value so that each listener reports its own tab; selected is shared
        // by reference.
        toggle->OnToggleEvent.AddListener("Log", [&selected, index] { selected = index; });
        group->listToggle.emplace_back(toggle);
        toggles.push_back(toggle);
    }
    toggles[1]->Select();
    EXPECT_EQ(selected, 1);
    // Only the selected tab keeps its mark and its full size; with ScaleDiff on, the others shrink
    // to 0.8.
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(marks[index]->activeSelf(), index == 1);
        EXPECT_FLOAT_EQ(toggles[index]->transform().localScale().x, index == 1 ? 1.0f : 0.8f);
    }
}

TEST_F(WidgetsTest, AnItemCellShowsItsPictureAndTheQuantityWithSeparators) {
    SpriteAtlas atlas;
    engine::Sprite gem;
    // No texture is created for this id; the test only compares sprite values.
    gem.texture.id = 7;
    gem.pixelWidth = 64;
    gem.pixelHeight = 48;
    atlas.Add("Gem", gem);
    engine::ui::Image* picture = UiStyle::Box(Root(), "Icon", {10, 10}, UiPalette::Panel);
    auto* icon = picture->gameObject().AddComponent<UISprite>();
    // The icon keeps a pointer to this local atlas, which SetSprite still uses at the end of the
    // test.
    icon->Atlas = &atlas;
    icon->image = picture;
    engine::ui::Label* count = UiStyle::Text(Root(), "Count", "");
    auto* quantity = count->gameObject().AddComponent<UILabel>();
    quantity->richLabel = count;
    auto* item = Root().gameObject().AddComponent<UIItem>();
    item->ItemIcon = icon;
    item->QuantityLb = quantity;
    // Makes the image take the sprite's pixel size, here 64 × 48 in place of the 10 × 10 it was
    // built with.
    item->PixelPerfect = true;
    item->Init("Gem", 1234567);
    EXPECT_EQ(count->text, "1,234,567");
    EXPECT_EQ(picture->sprite, gem);
    EXPECT_EQ(picture->rectTransform()->size(), (engine::Vec2{64, 48}));
    icon->SetSprite("Unknown");
    EXPECT_FALSE(picture->sprite) << "a name the atlas lacks shows no picture";
}

TEST_F(WidgetsTest, TextSizerFitsTheControlledAxesToTheTextWithinItsLimits) {
    engine::ui::Label* text = UiStyle::Text(Root(), "Text", "Hello", 40, UiPalette::TextDark, {10, 10});
    auto* sizer = text->gameObject().AddComponent<TextSizer>();
    sizer->Text = text;
    sizer->Padding = {20, 10};
    // The sizer works during the frame, so a change to the text or its limits shows only after a
    // step.
    world->StepFrame();
    engine::Vec2 preferred = text->GetPreferredSize(sizer->MaxX());
    EXPECT_NEAR(text->rectTransform()->size().x, preferred.x + 20, 1e-3f);
    EXPECT_NEAR(text->rectTransform()->size().y, preferred.y + 10, 1e-3f);
    // The limit holds for the text alone and the padding is added on top, so the width ends at
    // 170. The height limit of 1000 has no say once only the horizontal axis is controlled.
    sizer->MaxSize = {150, 1000};
    sizer->ControlAxes = TextSizer::Mode::Horizontal;
    text->text = "A much longer line of text";
    world->StepFrame();
    EXPECT_NEAR(text->rectTransform()->size().x, 150 + 20, 1e-3f) << "clamped to the largest width";
    // The height was left at preferred.y + 10 by the first frame; less the padding of 10, that
    // gives preferred.y.
    EXPECT_NEAR(sizer->MaxY(), preferred.y, 1e-3f)
        << "an axis it does not control bounds at its present size";
}

TEST_F(WidgetsTest, ClickedLinksOpenOnlyWebAddresses) {
    engine::ui::RecordingUrlOpener opener;
    engine::ui::UrlOpener::Install(&opener);
    engine::ui::Label* text = UiStyle::Text(Root(), "Text", "", 40, UiPalette::TextDark, {1000, 100});
    text->raycastTarget = true;
    text->alignH = engine::TextAlignH::Left;
    text->gameObject().AddComponent<TextLinkHandler>();
    engine::Rect area = text->rectTransform()->WorldRect();
    // Each glyph is taken as 0.55 × 40 = 22 units wide, so this is 44 units from the left edge.
    // That works only because the text is left-aligned and the tag itself takes no room.
    engine::Vec2 onLink{area.x + 40 * 0.55f * 2, area.center().y};  // the third glyph, inside the link
    struct Case {
        const char* link;
        bool opened;
    };
    for (Case test : {Case{"https://www.example.com/privacy", true}, Case{"http://www.example.com", true},
                      Case{"https://example.com", false}, Case{"www.example.com", false},
                      Case{"javascript:www.alert(1)", false}}) {
        SCOPED_TRACE(test.link);
        // Cleared for each case, so that an earlier opened link is not counted again.
        opener.opened.clear();
        text->text = std::string("<link=\"") + test.link + "\">Terms</link> apply";
        ui.PointerDown(ui.WorldToCanvas(onLink));
        ui.PointerUp(ui.WorldToCanvas(onLink));
        world->StepFrame();
        EXPECT_EQ(opener.opened.size(), test.opened ? 1u : 0u);
    }
    // The opener is a local, so the global hook must let go of it before the test returns.
    engine::ui::UrlOpener::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
