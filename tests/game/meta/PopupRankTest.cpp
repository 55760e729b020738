/*
 * Checks the rank popup shown after a level: which places its two lists hold, where they are
 * scrolled, and how a claim moves the player. Opening shows the old place and leaves killCount
 * alone; a claim adds the kills, scrolls both views to the new place and then reveals Ok, which
 * goes on to the next level or retries. The order is timed, so tests run frames between the press
 * and the checks. Rewarded ads are off in the base fixture and pay at once.
 */
#include "game/meta/PopupRank.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/RankListItem.h"
#include "game/ui/DebugKeys.h"
#include "game/ui/VLButton.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace game::testing {
namespace {

TEST(PopupRankPlacesTest, TheUpperListAroundTheOldAndNewPlace) {
    struct Case {
        int lastRank;
        int newRank;
        std::vector<int> places;
    };
    // The list joins two places either side of the new rank and of the old one. From 12 to 10 the
    // windows 8 to 12 and 10 to 14 merge into 8 to 14. From 116 to 100 they lie apart, and ten
    // spaced places from 100 to 113 fill the gap, so 100 and 101 occur twice. Near the top the
    // window is not cut off: rank 1 gives -1 and 0.
    const Case cases[] = {
        {12, 10, {8, 9, 10, 11, 12, 13, 14}},
        {116, 100, {98,  99,  100, 101, 102, 100, 101, 103, 104, 106,
                    107, 109, 110, 112, 113, 114, 115, 116, 117, 118}},
        {1, 1, {-1, 0, 1, 2, 3}},
        {5, 5, {3, 4, 5, 6, 7}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lastRank);
        EXPECT_EQ(PopupRank::ListPlaces(test.lastRank, test.newRank), test.places);
    }
}

class PopupRankTest : public MetaTest {
protected:
    PopupRankTest() : MetaTest({"PopupRank"}) { PopupRank::RegisterTemplate(); }

    // Opens the popup and lets its list routine set the views (two frame ends).
    PopupRank* Open(int kills, bool isWin) {
        PopupRank* popup = PopupRank::Show(LevelResult{.kills = kills}, isWin);
        for (int frame = 0; frame < 3; ++frame)
            Step();
        return popup;
    }
    // Compares addresses only, so the popup itself is not read.
    bool IsOpen(PopupRank* popup) const {
        for (const auto& shown : gui->showingPopups()) {
            if (shown.Get() == popup)
                return true;
        }
        return false;
    }
    // A place can stand in the list twice, as 100 does in the case above; the first row wins.
    // Gives null when no row has that place.
    static RankListItem* FirstWithRank(const std::vector<engine::Ref<RankListItem>>& rows, int place) {
        for (const auto& row : rows) {
            if (row && row->rank == place)
                return row.Get();
        }
        return nullptr;
    }
    // Where the top edge of the first row of that place stands against the
    // view: 0 at the view's top edge, 1 at its bottom edge.
    static float RowTopInView(engine::ui::ScrollRect& view,
                              const std::vector<engine::Ref<RankListItem>>& rows, int place) {
        RankListItem* row = FirstWithRank(rows, place);
        // Far outside the 0 to 1 range, so a missing row fails the nearness checks instead of
        // crashing.
        if (!row)
            return -99;
        engine::Rect rowRect = row->GetComponent<engine::ui::RectTransform>()->WorldRect();
        engine::Rect viewRect = view.GetComponent<engine::ui::RectTransform>()->WorldRect();
        // World y grows upward, so yMax is the top edge. With a view top of 500, a height of 400
        // and a row top of 100 this gives 400 / 400 = 1: the row begins right at the bottom edge,
        // just out of sight.
        return (viewRect.yMax() - rowRect.yMax()) / viewRect.height;
    }
};

TEST_F(PopupRankTest, OpensWithBothViewsAtTheOldPlaceAndTheClaimsOffered) {
    user().killCount = 0;
    PopupRank* popup = Open(8, true);
    ASSERT_NE(popup, nullptr);
    const int lastRank = popup->playerRank->KillToRank(0);
    const int newRank = popup->playerRank->KillToRank(8);
    ASSERT_EQ(lastRank, 500'000);
    // At least the gap of the 116 to 100 case, so the list compared below is the long form with
    // places left out.
    ASSERT_GE(lastRank - newRank, 16);

    std::vector<int> top;
    std::vector<int> bottom;
    for (const auto& row : popup->topListItems())
        top.push_back(row->rank);
    for (const auto& row : popup->bottomListItems())
        bottom.push_back(row->rank);
    EXPECT_EQ(top, PopupRank::ListPlaces(lastRank, newRank));
    EXPECT_EQ(bottom, top);

    // The upper view ends just above the player's old place, the lower one starts at it.
    EXPECT_NEAR(RowTopInView(*popup->scrollViewTop, popup->topListItems(), lastRank), 1, 1e-3);
    EXPECT_NEAR(RowTopInView(*popup->scrollViewBottom, popup->bottomListItems(), lastRank), 0, 1e-3);
    EXPECT_EQ(popup->playerRank->rankText->text, "#500,000");
    EXPECT_EQ(popup->killText->text, "8");
    EXPECT_TRUE(Shown(popup->getKillButton->gameObject()));
    EXPECT_TRUE(Shown(popup->getX3KillButton->gameObject()));
    EXPECT_FALSE(Shown(popup->okButton->gameObject()));
    EXPECT_TRUE(Shown(*popup->hasKill.front()));
    EXPECT_FALSE(Shown(*popup->notHasKill.front()));
    EXPECT_EQ(user().killCount, 0);
}

TEST_F(PopupRankTest, TheClaimAddsTheKillsScrollsToTheNewPlaceThenOffersOk) {
    user().killCount = 0;
    PopupRank* popup = Open(8, true);
    const int newRank = popup->playerRank->KillToRank(8);
    ASSERT_TRUE(Press("PopupRank/GetKill"));
    EXPECT_FALSE(Shown(popup->getKillButton->gameObject()));
    EXPECT_FALSE(Shown(popup->getX3KillButton->gameObject()));
    // By 1.2 s the kills are credited, but the scroll is not over and Ok must stay hidden; half a
    // second later it is offered.
    RunSeconds(1.2);
    EXPECT_EQ(user().killCount, 8);
    EXPECT_FALSE(Shown(popup->okButton->gameObject()));
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
    EXPECT_EQ(popup->playerRank->rankText->text, RankListItem::RankLabel(newRank));
    EXPECT_NEAR(RowTopInView(*popup->scrollViewTop, popup->topListItems(), newRank), 1, 1e-3);
    EXPECT_NEAR(RowTopInView(*popup->scrollViewBottom, popup->bottomListItems(), newRank), 0, 1e-3);
    // The player's row must end at its normal size once the move is done.
    EXPECT_FLOAT_EQ(popup->playerRank->transform().localScale().x, 1);
    EXPECT_FALSE(Shown(popup->getKillButton->gameObject()));
}

TEST_F(PopupRankTest, OkGoesOnToTheNextLevelAfterAWinAndOnlyOnce) {
    user().level = 3;
    PopupRank* popup = Open(2, true);
    Press("PopupRank/GetKill");
    RunSeconds(2);
    ASSERT_TRUE(Press("PopupRank/Ok"));
    // A second Ok on the closed popup must be ignored: a repeat would raise the level to 5 and ask
    // for the main screen twice.
    popup->Ok();
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(user().level, 4);
    EXPECT_EQ(mainScreens, std::vector<LEVEL_TYPE>{LEVEL_TYPE::DEFAULT});
}

TEST_F(PopupRankTest, OkRetriesAfterALoss) {
    user().level = 3;
    Open(2, false);
    Press("PopupRank/GetKill");
    RunSeconds(2);
    ASSERT_TRUE(Press("PopupRank/Ok"));
    // A loss keeps the level, yet the main screen is still asked for and the kills still count.
    EXPECT_EQ(user().level, 3);
    EXPECT_EQ(mainScreens.size(), 1u);
    EXPECT_EQ(user().killCount, 2);
}

TEST_F(PopupRankTest, ALevelWithoutKillsClosesOnTheFreeClaimAndGrantsFiveForTheAd) {
    PopupRank* popup = Open(0, true);
    EXPECT_FALSE(Shown(*popup->hasKill.front()));
    EXPECT_TRUE(Shown(*popup->notHasKill.front()));
    // With nothing to add there is no scroll and no Ok step: the free claim closes the popup and
    // moves on to level 2 directly.
    ASSERT_TRUE(Press("PopupRank/GetKill"));
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_EQ(user().level, 2);
    EXPECT_EQ(user().killCount, 0);

    Open(0, true);
    ASSERT_TRUE(Press("PopupRank/GetX3Kill"));  // ads are off: the reward comes at once
    RunSeconds(2);
    // Three times zero would be nothing, so the ad pays a fixed 5 kills here.
    EXPECT_EQ(user().killCount, 5);
    EXPECT_TRUE(Shown(popup->okButton->gameObject()));
}

TEST_F(PopupRankTest, TheAdClaimTriplesTheKillsAndOnlyADevelopersKeyKRepeatsTheUpdate) {
    PopupRank* popup = Open(4, true);
    ASSERT_TRUE(Press("PopupRank/GetX3Kill"));
    RunSeconds(2);
    // 4 kills times 3; levelKillCount itself is changed, so whatever repeats the update adds 12
    // and not 4.
    EXPECT_EQ(popup->levelKillCount(), 12);
    EXPECT_EQ(user().killCount, 12);
    input->OnKeyDown("k");
    Step();
    // Released so that the next OnKeyDown is a new press and not a key still held.
    input->OnKeyUp("k");
    EXPECT_EQ(user().killCount, 12) << "a player's k is just a key";
    DebugKeys::SetEnabled(true);
    input->OnKeyDown("k");
    Step();
    // The switch is global to the process; left on, it would reach the tests that run after this
    // one.
    DebugKeys::SetEnabled(false);
    EXPECT_EQ(user().killCount, 24);
}

}  // namespace
}  // namespace game::testing
