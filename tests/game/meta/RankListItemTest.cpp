/*
 * Checks a single row of the ranking: turning kills into a place and back, filling the labels, and
 * counting them up. A row is filled either by InitByRank, which makes up a player for a place, or
 * by InitByKill, which starts from a kill count. Most tests replace the shipped curve with a
 * straight or flat one through UseCurves, so that the expected numbers can be worked out by hand.
 * UpdateRank then changes the labels of a filled row but not its stored values.
 */
#include "game/meta/RankListItem.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/util/PlayerNameText.h"
#include "game/util/Utils.h"
#include "tests/game/meta/MetaTestSupport.h"

namespace game::testing {
namespace {

// The expected values below are worked out with this factor, which equals the default of the curve
// file.
constexpr float kNoise = 1.054321f;

class RankListItemTest : public MetaTest {
protected:
    RankListItem* Row(bool highlighted = false) {
        return RankListItem::Build(world->CreateGameObject("List")->transform(), "Row", highlighted);
    }
    // Place and kills in a straight line: kills = 1000 - place.
    void UseLine(RankListItem& row) {
        row.UseCurves(engine::AnimationCurve::Linear(0, 1000, 1000, 0),
                      engine::AnimationCurve::Linear(0, 1000, 1000, 0), kNoise);
    }
    // The same value everywhere.
    static engine::AnimationCurve Flat(float value) {
        return engine::AnimationCurve({engine::Keyframe{0, value, 0, 0}});
    }
};

TEST_F(RankListItemTest, PlacesRoundDownAndNeverGoAboveFirst) {
    RankListItem* row = Row();
    UseLine(*row);
    // The kills are multiplied by the noise before the curve is read: 100 becomes 105.43, the
    // curve gives 894.57, and rounding down leaves 894.
    EXPECT_EQ(row->KillToRank(100), 894);  // 1000 - 105.43
    EXPECT_EQ(row->KillToRank(0), 1000);
    struct Case {
        float curveValue;
        int place;
    };
    for (const Case& test :
         {Case{57.9f, 57}, Case{2.0f, 2}, Case{1.99f, 1}, Case{0.0f, 1}, Case{-40.0f, 1}}) {
        SCOPED_TRACE(test.curveValue);
        // Only the second curve matters for KillToRank. As it is flat, the kill count passed in
        // has no influence and the rounding is tested alone.
        row->UseCurves(Flat(0), Flat(test.curveValue), kNoise);
        EXPECT_EQ(row->KillToRank(123), test.place);
    }
}

TEST_F(RankListItemTest, KillsAreTheCurveAfterThePlaceDividedByTheNoiseRoundedHalfToEven) {
    RankListItem* row = Row();
    UseLine(*row);
    // The curve is read at the place plus 0.9, which still rounds down to the same place. Going
    // back, 853 kills times the noise are 899.34, the line gives 100.66, and the place is 100
    // again.
    EXPECT_EQ(row->RankToKill(100), 853);  // (1000 - 100.9) / 1.054321 = 852.78
    struct Case {
        float curveValue;
        float noise;
        int kills;
    };
    // Halves go to the even neighbour: 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, and 9 / 2 = 4.5
    // gives 4 as well. A negative result is raised to 0.
    for (const Case& test : {Case{5, 2, 2}, Case{7, 2, 4}, Case{9, 2, 4}, Case{6.4f, 1, 6}, Case{-3, 1, 0}}) {
        SCOPED_TRACE(test.curveValue);
        row->UseCurves(Flat(test.curveValue), Flat(0), test.noise);
        EXPECT_EQ(row->RankToKill(50), test.kills);
    }
}

TEST_F(RankListItemTest, ShippedCurveFindsARowsPlaceAgainFromItsKills) {
    // No UseCurves call here, so the row works with the shipped curve.
    RankListItem* row = Row();
    // Near the top every kill counts, so a row's own kills give back its place.
    for (int place : {1, 2, 5, 30, 250}) {
        SCOPED_TRACE(place);
        EXPECT_EQ(row->KillToRank(row->RankToKill(place)), place);
    }
    EXPECT_EQ(row->KillToRank(0), 500'000);
    EXPECT_LT(row->KillToRank(3000), row->KillToRank(2000));
}

TEST_F(RankListItemTest, ARowForAPlaceShowsItsMadeUpPlayer) {
    RankListItem* row = Row();
    UseLine(*row);
    row->InitByRank(100, false);
    EXPECT_EQ(row->rank, 100);
    EXPECT_EQ(row->kill, 853);
    EXPECT_EQ(row->rankText->text, "#100");
    EXPECT_EQ(row->nameText->text, Utils::GetNameByRank(100));
    EXPECT_EQ(row->killText->text, "853");
    EXPECT_EQ(row->metaRankText->text, "Silver I");  // 820 kills and more

    // Dividing by the noise cancels the factor, so the row shows exactly 12,345 kills. The place
    // label comes from the argument and not from the second curve, which is flat at 0 and would
    // give place 1.
    row->UseCurves(Flat(12'345 * kNoise), Flat(0), kNoise);
    row->InitByRank(2'500'000, false);
    EXPECT_EQ(row->rankText->text, "#2,500,000");
    EXPECT_EQ(row->killText->text, "12,345");
    EXPECT_EQ(row->metaRankText->text, "Immortal");
}

TEST_F(RankListItemTest, ARowForPlaceZeroOrLessIsInvisibleAndKeepsItsValues) {
    RankListItem* row = Row();
    UseLine(*row);
    // Fills the row with place 7 first, so that the loop can show that the later calls hide the
    // row without overwriting it. Such places do occur, since the popup's list runs past the top
    // for a player near place 1.
    row->InitByRank(7, false);
    for (int place : {0, -1}) {
        row->InitByRank(place, false);
        EXPECT_EQ(row->canvasGroup->alpha, 0);
        EXPECT_EQ(row->rank, 7);
        EXPECT_EQ(row->rankText->text, "#7");
    }
}

TEST_F(RankListItemTest, ThePlayersRowShowsTheSavedNameSafelyOrPlayer) {
    RankListItem* row = Row(true);
    user().name = "";
    row->InitByKill(0, true);
    EXPECT_EQ(row->nameText->text, "Player");
    EXPECT_EQ(row->metaRankText->text, "Rookie");

    // A name of nothing but white space counts as empty.
    user().name = "\n\t";
    row->InitByKill(0, true);
    EXPECT_EQ(row->nameText->text, "Player");

    // The player's own text must not act as rich text markup in the label, so the colour tag may
    // not appear in its original form.
    user().name = "<color=red>Ann</color><size=300>";
    row->InitByKill(0, true);
    EXPECT_EQ(row->nameText->text, PlayerNameText::ForRichText(user().name));
    EXPECT_EQ(row->nameText->text.find("<color=red>"), std::string::npos);
}

TEST_F(RankListItemTest, UpdateRankCountsTheLabelsButKeepsTheRowsValues) {
    RankListItem* row = Row(true);
    UseLine(*row);
    row->InitByKill(100, true);
    ASSERT_EQ(row->rankText->text, "#894");
    const std::string title = row->metaRankText->text;
    // The labels wait 0.3 s and then count for 1 s, so nothing has moved at 0.25 s and both have
    // arrived by 1.45 s. For 150 kills the place is 1000 - 158.15 = 841.85, rounded down to 841.
    row->UpdateRank(150, 1, 0.3f);
    RunSeconds(0.25);
    EXPECT_EQ(row->rankText->text, "#894");
    EXPECT_EQ(row->killText->text, "100");
    RunSeconds(1.2);
    EXPECT_EQ(row->rankText->text, "#841");  // 1000 - 158.15
    EXPECT_EQ(row->killText->text, "150");
    // The row still holds the values from InitByKill, so code that reads rank or kill after an
    // update gets the old place and not the one on the label.
    EXPECT_EQ(row->rank, 894);
    EXPECT_EQ(row->kill, 100);
    EXPECT_EQ(row->metaRankText->text, title);
}

}  // namespace
}  // namespace game::testing
