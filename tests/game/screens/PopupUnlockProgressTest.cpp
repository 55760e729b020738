#include "game/screens/PopupUnlockProgress.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameContent.h"
#include "game/ui/ItemIcons.h"
#include "game/ui/UiIcons.h"
#include "game/ui/UiSprites.h"
#include "game/ui/VLButton.h"
#include "platform/headless/NullRenderer.h"
#include "tests/game/screens/LevelEndTestSupport.h"

namespace game::testing {
namespace {

class PopupUnlockProgressTest : public LevelEndTest {
protected:
    PopupUnlockProgressTest() { ConfigManager::Instance()->gameCfg.UnlockSkinInterval = 4; }

    PopupUnlockProgress* Open(float progress, Skin skin = Skin::Skin3) {
        PopupUnlockProgress* popup = PopupUnlockProgress::Show(SkinConfig{skin, "skin_skin3"}, progress);
        if (popup)
            popup->OnClose.Add(this, 0, [this] { ++closes; });
        return popup;
    }
    // The popup pops in, then its bar moves for a second.
    void LetBarRun() { RunSeconds(1.5); }

    int closes = 0;
};

TEST_F(PopupUnlockProgressTest, ABarOnTheWayStartsAtTheFormerProgressAndKeepsOk) {
    PopupUnlockProgress* popup = Open(0.75f);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->initProgress(), 0.5f);
    EXPECT_EQ(popup->progressText->text, "50%");
    EXPECT_FLOAT_EQ(popup->overlay->fillAmount(), 0.5f);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
    LetBarRun();
    EXPECT_EQ(popup->progressText->text, "75%");
    EXPECT_FLOAT_EQ(popup->overlay->fillAmount(), 0.25f);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
    EXPECT_FALSE(Shown(popup->getButton->gameObject()));
    RunSeconds(4);
    EXPECT_FALSE(Shown(popup->refuseButton->gameObject()));
}

TEST_F(PopupUnlockProgressTest, AFullBarUnlocksTheOfferThenTheRefuseComesThreeSecondsLater) {
    PopupUnlockProgress* popup = Open(1);
    EXPECT_EQ(popup->progressText->text, "75%");
    EXPECT_FALSE(Shown(popup->okButton->gameObject()));
    LetBarRun();
    EXPECT_EQ(popup->progressText->text, PopupUnlockProgress::kUnlockedText);
    EXPECT_FLOAT_EQ(popup->overlay->fillAmount(), 0);
    EXPECT_FALSE(Shown(popup->getButton->gameObject()));  // the label grows in first
    RunSeconds(1.1);
    EXPECT_TRUE(Shown(popup->getButton->gameObject()));
    EXPECT_FALSE(Shown(popup->refuseButton->gameObject()));
    RunSeconds(2.5);
    EXPECT_FALSE(Shown(popup->refuseButton->gameObject()));
    RunSeconds(0.4);
    EXPECT_TRUE(Shown(popup->refuseButton->gameObject()));

    // Opened again on a bar on the way, nothing of the unlock is left.
    Open(0.5f);
    EXPECT_EQ(popup->progressText->text, "25%");
    EXPECT_FLOAT_EQ(popup->progressText->transform().localScale().x, 1);
    EXPECT_FALSE(Shown(popup->getButton->gameObject()));
    EXPECT_FALSE(Shown(popup->refuseButton->gameObject()));
}

TEST_F(PopupUnlockProgressTest, EveryWayOutDispatchesTheCloseOnce) {
    struct Case {
        float progress;
        const char* button;
    };
    for (const Case& test :
         {Case{0.5f, "PopupUnlockProgress/okButton"}, Case{1, "PopupUnlockProgress/refuseButton"}}) {
        SCOPED_TRACE(test.button);
        closes = 0;
        PopupUnlockProgress* popup = Open(test.progress);
        RunSeconds(6);
        ASSERT_TRUE(Press(test.button));
        popup->Close();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(PopupUnlockProgress::Instance(), nullptr);
        RunSeconds(0.5);
    }
}

TEST_F(PopupUnlockProgressTest, TheSkinForAnAdIsOwnedWornAndTheCharactersRedress) {
    user().skinStatus1.assign(kSkinValueCount - 1, 0);
    int changes = 0;
    hub->OnChangeSkin.Add(this, 1, [&] { ++changes; });
    PopupUnlockProgress* popup = Open(1, Skin::Skin4);
    RunSeconds(3);
    ASSERT_TRUE(Press("PopupUnlockProgress/GetSkin"));  // ads are off: the reward comes at once
    EXPECT_EQ(user().skinStatus1[static_cast<std::size_t>(Skin::Skin4)], 1);
    EXPECT_EQ(user().currentSkin1, Skin::Skin4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(IsOpen(popup));

    // Without an ad to be had the skin stays locked and the popup open.
    adsOn = true;
    popup = Open(1, Skin::Skin5);
    RunSeconds(3);
    ASSERT_TRUE(Press("PopupUnlockProgress/GetSkin"));
    EXPECT_EQ(user().skinStatus1[static_cast<std::size_t>(Skin::Skin5)], 0);
    EXPECT_TRUE(IsOpen(popup));
}

TEST_F(PopupUnlockProgressTest, EveryShippedSkinIsShownAsItself) {
    // With a backend every picture gets a texture of its own, so pictures can be told apart.
    platform::NullRenderer renderer{{540, 960}};
    engine::RenderSystem& render = world->System<engine::RenderSystem>();
    render.SetBackend(&renderer);
    const GameContent& content = ShippedContent::Get();
    ItemIcons::Register(content.skins, content.backpacks);
    UiSprites& sprites = world->System<UiSprites>();
    const engine::Sprite gift = sprites.Get(UiIcons::Gift);
    std::set<std::uint32_t> textures;
    for (const SkinConfig& skin : content.skins) {
        SCOPED_TRACE(skin.Icon);
        PopupUnlockProgress* popup = PopupUnlockProgress::Show(skin, 1);
        ASSERT_NE(popup, nullptr);
        const engine::Sprite shown = popup->skinPicture->sprite;
        EXPECT_TRUE(shown);
        EXPECT_EQ(shown, sprites.Get(skin.Icon));
        EXPECT_NE(shown, gift);
        EXPECT_TRUE(textures.insert(shown.texture.id).second) << "another skin has the same picture";
        popup->Close();
        RunSeconds(0.5);
    }
    render.SetBackend(nullptr);
}

}  // namespace
}  // namespace game::testing
