/*
 * Follows the skin unlock popup from its opening progress to its close. The bar starts one step
 * below the given progress and moves up to it; below 1 the player gets only the OK button, while
 * at 1 the offer appears first and the refuse button later. The tests advance the time in steps
 * and check what is shown between them, so their waits add up from the moment of opening. Open
 * also counts closes, which shows that each way out reports itself once.
 */
#include "game/screens/PopupUnlockProgress.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameContent.h"
#include "game/ui/VLButton.h"
#include "tests/game/screens/LevelEndTestSupport.h"
#include "tests/game/ui/ItemPicturesCheck.h"

namespace game::testing {
namespace {

class PopupUnlockProgressTest : public LevelEndTest {
protected:
    // An interval of 4 makes each step 1/4, so a bar opened at 0.75 starts from 0.75 - 0.25 = 0.5.
    PopupUnlockProgressTest() { ConfigManager::Instance()->gameCfg.UnlockSkinInterval = 4; }

    PopupUnlockProgress* Open(float progress, Skin skin = Skin::Skin3) {
        PopupUnlockProgress* popup = PopupUnlockProgress::Show(SkinConfig{skin, "skin_skin3"}, progress);
        // A null popup is passed on as it is, so the caller's own assertion reports it.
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
    // The overlay covers what is still locked, so its fill is 1 minus the progress: 0.5 at the
    // start, then 0.25 once the bar stands at 75%.
    EXPECT_FLOAT_EQ(popup->overlay->fillAmount(), 0.5f);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
    LetBarRun();
    EXPECT_EQ(popup->progressText->text, "75%");
    EXPECT_FLOAT_EQ(popup->overlay->fillAmount(), 0.25f);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
    EXPECT_FALSE(Shown(popup->getButton->gameObject()));
    // This is 5.5 s after opening, by when a full bar would have shown its refuse button; a bar on
    // the way must never get one.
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
    // The time since opening is now 1.5 + 1.1 + 2.5 = 5.1 s, just before the refuse button is due.
    // The next 0.4 s carry it past that moment.
    RunSeconds(2.5);
    EXPECT_FALSE(Shown(popup->refuseButton->gameObject()));
    RunSeconds(0.4);
    EXPECT_TRUE(Shown(popup->refuseButton->gameObject()));

    // Opened again on a bar on the way, nothing of the unlock is left.
    Open(0.5f);
    EXPECT_EQ(popup->progressText->text, "25%");
    // The unlock label grows in by its scale, so a fresh opening has to put the scale back to 1.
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
        // Six seconds are enough for the refuse button of the full bar to appear; the OK button is
        // there all along.
        RunSeconds(6);
        ASSERT_TRUE(Press(test.button));
        // Closing again after the button has already closed the popup must not raise the count to
        // 2.
        popup->Close();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(PopupUnlockProgress::Instance(), nullptr);
        RunSeconds(0.5);
    }
}

TEST_F(PopupUnlockProgressTest, TheSkinForAnAdIsOwnedWornAndTheCharactersRedress) {
    // Every skin starts as locked, and the list must be long enough for the indexes of Skin4 and
    // Skin5 that are read below.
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
    // Each shipped skin's picture is handed to the checker together with the icon name from its
    // config, so a skin shown with another's picture is caught.
    ItemPicturesCheck pictures(*world);
    for (const SkinConfig& skin : ShippedContent::Get().skins) {
        PopupUnlockProgress* popup = PopupUnlockProgress::Show(skin, 1);
        ASSERT_NE(popup, nullptr);
        pictures.Expect(popup->skinPicture->sprite, skin.Icon);
        popup->Close();
        RunSeconds(0.5);
    }
}

}  // namespace
}  // namespace game::testing
