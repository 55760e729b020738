/*
 * Plays matches on the virtual clock and checks their rules: the timing of a sticker round, how
 * many platforms are safe or decoys, where bots are sent, and how a level is won, lost, revived or
 * bombed. In the round tests the characters are pinned, so nobody falls out and the rounds can go
 * on. NextRound then steps from one announcement to the next, and later times are measured from
 * there. Other tests call the controller's win, loss and revive directly and look at the screens
 * that open. The last two compare two matches played from one seed and let the last bot leave.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Label.h"
#include "game/arena/Bomb.h"
#include "game/arena/CountDownTimer.h"
#include "game/arena/RagDollController.h"
#include "game/screens/DefeatScreen.h"
#include "game/screens/PopupUnlockProgress.h"
#include "game/screens/VictoryScreen.h"
#include "tests/game/arena/ArenaWorldFixture.h"

namespace game::testing {
namespace {

class MatchTest : public ArenaWorldTest {
protected:
    // Runs to the next announcement; the game time it happened at.
    double NextRound() {
        // Waits for the round counter to rise. The 20 s limit is more than two rounds long, so if
        // the rounds have stopped, the check below fails and the time returned is merely that of
        // the timeout.
        const int round = controller->stickerRoundCount();
        RunUntil([&] { return controller->stickerRoundCount() > round; }, 20);
        EXPECT_EQ(controller->stickerRoundCount(), round + 1);
        return world->time().time;
    }

    bool Near(const engine::Vec3& a, const engine::Vec3& b) const { return glm::distance(a, b) < 1e-3f; }
    // The safe platforms are collected afresh on each call, so the answer holds for the current
    // round only.
    bool IsSafePosition(const engine::Vec3& at) const {
        const auto safe = SafePlatforms();
        return std::any_of(safe.begin(), safe.end(),
                           [&](Platform* platform) { return Near(platform->transform().position(), at); });
    }
};

TEST_F(MatchTest, AStickerRoundLastsEightAndAHalfSeconds) {
    Start(5);
    PinCharacters();
    const double first = NextRound();
    EXPECT_FALSE(controller->isPlatformFalling());

    // 1.5 s after the announcement the count-down runs 3, 2, 1, a second each.
    struct Beat {
        double after;
        const char* shown;  // null: hidden
    };
    for (const Beat& beat : {Beat{1.0, nullptr}, Beat{1.6, "3"}, Beat{2.6, "2"}, Beat{3.6, "1"}}) {
        // Run takes a duration, so the current time is subtracted from the beat's own time. From
        // the beat at 1.0 to the one at 1.6 it runs about 0.6 s, and the overshoot of whole frames
        // does not add up.
        Run(first + beat.after - world->time().time);
        SCOPED_TRACE(beat.after);
        const bool visible = controller->countDownTimer->gameObject().activeSelf();
        EXPECT_EQ(visible, beat.shown != nullptr);
        if (beat.shown && visible) {
            EXPECT_EQ(controller->countDownTimer->text->text, beat.shown);
        }
    }
    // From the announcement, 1.5 s of waiting and three counts of 1 s give 4.5 s. The platforms
    // stay away for 2 s, up to 6.5 s, and another 2 s pass before the next announcement, which
    // makes 8.5 s for the round.
    RunUntil([&] { return controller->isPlatformFalling(); }, 5);
    EXPECT_NEAR(world->time().time - first, 4.5, 0.05) << "the doomed platforms drop 6.5 s into the round";
    EXPECT_FALSE(controller->countDownTimer->gameObject().activeSelf());
    const auto platforms = Platforms();
    const auto fallen =
        std::count_if(platforms.begin(), platforms.end(), [](Platform* p) { return !p->isShow; });
    // Together with the safe platforms the fallen ones must make up the whole map.
    EXPECT_EQ(static_cast<std::size_t>(fallen), platforms.size() - SafePlatforms().size());
    RunUntil([&] { return !controller->isPlatformFalling(); }, 5);
    EXPECT_NEAR(world->time().time - first, 6.5, 0.05) << "they come back 2 s later";
    // Between rounds the platforms are back but all marked to fall, without a sticker. A platform
    // is safe only once an announcement has cleared its mark.
    for (Platform* platform : Platforms()) {
        EXPECT_TRUE(platform->isShow);
        EXPECT_TRUE(platform->willFall);
        EXPECT_FALSE(platform->stickerRend->sprite);
    }
    EXPECT_FALSE(BoardPicture());

    const double second = NextRound();
    const double third = NextRound();
    EXPECT_NEAR(second - first, 8.5, 0.05);
    EXPECT_NEAR(third - second, 8.5, 0.05);
}

// One map with the smallest and largest number of safe platforms allowed on it, both ends
// included.
struct RoundsCase {
    MapType map;
    // Safe platforms allowed in rounds 1 and 2, and from round 3 on.
    int earlyMin, earlyMax, lateMin, lateMax;
};

void PrintTo(const RoundsCase& rounds, std::ostream* out) {
    *out << MapTypeName(rounds.map);
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second Test base beside the one from MatchTest.
class SafeCountTest : public MatchTest, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(SafeCountTest, SafePlatformsAndDecoysFollowTheMapSizeAndTheRound) {
    const RoundsCase& rounds = GetParam();
    config->Levels = {{rounds.map, 3, EightStickerTheme()}};
    Start(5);
    PinCharacters();
    // Starts above any count allowed here, so the first late round replaces it.
    int lowestLate = 100;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        NextRound();
        const int safe = static_cast<int>(SafePlatforms().size());
        if (round < 3) {
            EXPECT_GE(safe, rounds.earlyMin);
            EXPECT_LE(safe, rounds.earlyMax);
        } else {
            EXPECT_GE(safe, rounds.lateMin);
            EXPECT_LE(safe, rounds.lateMax);
            lowestLate = std::min(lowestLate, safe);
        }
        const engine::Sprite announced = BoardPicture();
        ASSERT_TRUE(announced);
        for (Platform* platform : SafePlatforms())
            EXPECT_EQ(platform->stickerRend->sprite, announced);
        const auto decoys = DecoyPlatforms();
        // Half as many decoys again as safe platforms, rounded down, but at least two: 1 safe
        // gives 2, 2 give 3, 3 give 4 and 4 give 6.
        EXPECT_EQ(static_cast<int>(decoys.size()), safe < 2 ? 2 : safe * 3 / 2);
        for (Platform* platform : decoys)
            EXPECT_NE(platform->stickerRend->sprite, announced) << "a decoy shows another sticker";
    }
    // At least one of rounds 3 to 6 must go below the early minimum, for example to 1 on
    // Square3X3, where the early rounds leave 2 or 3. This rests on the draws that follow from the
    // fixture's seed.
    EXPECT_LT(lowestLate, rounds.earlyMin) << "later rounds can leave fewer safe platforms";
}

INSTANTIATE_TEST_SUITE_P(Maps, SafeCountTest,
                         ::testing::Values(RoundsCase{MapType::Square3X3, 2, 3, 1, 3},
                                           RoundsCase{MapType::Hexagon4X4, 3, 4, 1, 4}),
                         [](const auto& info) { return std::string(MapTypeName(info.param.map)); });

TEST_F(MatchTest, AThemeWithOneStickerPlacesNoDecoys) {
    // A decoy has to show a sticker other than the announced one. With a single picture in the
    // theme there is none to show, yet safe platforms must still be chosen.
    config->Levels = {{MapType::Square4X4, 3, TestTheme({"apple"})}};
    Start(5);
    PinCharacters();
    for (int round = 1; round <= 3; ++round) {
        NextRound();
        EXPECT_TRUE(DecoyPlatforms().empty());
        EXPECT_FALSE(SafePlatforms().empty());
    }
}

TEST_F(MatchTest, BotsRunToSafePlatformsUntilTheFifthRoundThenSomeToDoomedOnes) {
    config->Levels = {{MapType::Square4X4, 8, EightStickerTheme()}};
    Start(5);
    PinCharacters();
    int doomed = 0;
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double announced = NextRound();
        // Looks 0.1 s after the orders are due, so that they have reached the bots.
        Run(announced + 1.6 - world->time().time);  // the orders go out 1.5 s after the announcement
        for (const auto& bot : controller->GetBots()) {
            EXPECT_FALSE(bot->isRandomDestination());
            const bool safe = IsSafePosition(bot->destination());
            if (round <= 4) {
                EXPECT_TRUE(safe);
            }
            // Counted over all rounds, but a doomed target in rounds 1 to 4 already fails above,
            // so in a passing run only rounds 5 to 8 add to it.
            if (!safe)
                ++doomed;
        }
        // Both conditions are needed. The platforms have not dropped yet when this starts, so
        // waiting only for them not to be falling would end at once, with the bots still under
        // orders.
        RunUntil(
            [&] {
                return !controller->isPlatformFalling() &&
                       controller->GetBots().front()->isRandomDestination();
            },
            8);
        for (const auto& bot : controller->GetBots())
            EXPECT_TRUE(bot->isRandomDestination()) << "wandering again after the round";
    }
    EXPECT_GT(doomed, 0) << "from round 5 some bots are sent to doomed platforms";
}

TEST_F(MatchTest, TheFirstLevelsHighlightSafePlatformsAndTheFirstPointsAtTheNearest) {
    Start(1);
    PinCharacters();
    NextRound();
    for (Platform* platform : Platforms())
        EXPECT_EQ(platform->highlight->activeSelf(), !platform->willFall);
    ASSERT_TRUE(controller->indicator->gameObject().activeSelf());
    const engine::Vec3 player = Player::Instance->transform().position();
    float nearest = 1e9f;
    for (Platform* platform : SafePlatforms())
        nearest = std::min(nearest, glm::distance(platform->transform().position(), player));
    // Compares distances and not platforms, so two safe platforms equally far away cannot make the
    // test fail.
    EXPECT_NEAR(glm::distance(controller->indicator->position(), player), nearest, 1e-3);
    RunUntil([&] { return controller->isPlatformFalling(); }, 6);
    EXPECT_FALSE(controller->indicator->gameObject().activeSelf()) << "hidden when the platforms drop";
    // The second round checks that the highlights move with the new choice and that none is left
    // over from the first.
    NextRound();
    for (Platform* platform : Platforms())
        EXPECT_EQ(platform->highlight->activeSelf(), !platform->willFall);
}

TEST_F(MatchTest, FromTheFourthLevelNothingIsHighlighted) {
    // Level 4 is the first one without help, so both the highlights and the pointer must stay off
    // after an announcement.
    Start(4);
    PinCharacters();
    NextRound();
    for (Platform* platform : Platforms())
        EXPECT_FALSE(platform->highlight->activeSelf());
    EXPECT_FALSE(controller->indicator->gameObject().activeSelf());
}

TEST_F(MatchTest, ALostLevelCannotBeWonAndAWonLevelCannotBeLost) {
    Start(5);
    PinCharacters();
    controller->LevelFail();
    // isLevelPass is also true after a loss: it tells that the level has been decided, not that it
    // was won.
    EXPECT_TRUE(controller->isLevelPass());
    EXPECT_TRUE(controller->closeVCam->gameObject().activeSelf());
    EXPECT_NE(DefeatScreen::Instance(), nullptr);
    Player::Instance->StartRoutine(controller->LevelPass(2));
    // A win opens its panel within 1.3 s, as the second half shows, so 1.5 s is long enough to
    // tell that this one never took hold.
    Run(1.5);
    EXPECT_EQ(VictoryScreen::Instance(), nullptr);
    EXPECT_EQ(PopupUnlockProgress::Instance(), nullptr);
    EXPECT_EQ(controller->stickerRoundCount(), 0) << "the sticker rounds stopped with the loss";

    Start(5);
    PinCharacters();
    // The defeat screen of the first half is closed, or the check for null below would find it and
    // blame the second level.
    if (DefeatScreen* defeat = DefeatScreen::Instance())
        defeat->Close();
    // The order is now reversed: the win starts first and the loss comes before another frame has
    // run, so the win must already count at that moment.
    Player::Instance->StartRoutine(controller->LevelPass(2));
    controller->LevelFail();
    Run(0.1);
    EXPECT_EQ(DefeatScreen::Instance(), nullptr);
    Run(1.2);
    EXPECT_TRUE(VictoryScreen::Instance() || PopupUnlockProgress::Instance()) << "the win goes on";
}

TEST_F(MatchTest, AReviveKeepsTheKillsAndStartsTheRoundsAgain) {
    Start(5);
    // In this test IncreasePlayerSize serves as the knock-out: it raises killCount by one per
    // call.
    for (int kill = 0; kill < 3; ++kill)
        controller->IncreasePlayerSize();
    Player* lost = Player::Instance.Get();
    ASSERT_EQ(lost->killCount, 3);
    controller->LevelFail();
    Run(0.5);

    controller->Revive();
    Frames(2);
    Player* revived = Player::Instance.Get();
    ASSERT_NE(revived, nullptr);
    EXPECT_NE(revived, lost);
    EXPECT_EQ(revived->killCount, 3);
    // Inactive objects are counted too, so the lost player must really be gone and not just
    // hidden.
    EXPECT_EQ(CountUnderController<Player>(), 1u);
    EXPECT_FALSE(controller->isLevelPass());
    EXPECT_FALSE(controller->closeVCam->gameObject().activeSelf());
    // The camera followed the lost player and has to be handed over to the new one.
    EXPECT_EQ(controller->vCam->follow.Get(), &revived->transform());
    // The revived player is a new object with a free body, so the characters have to be pinned
    // again before the rounds run on.
    PinCharacters();
    NextRound();
    EXPECT_FALSE(SafePlatforms().empty());
}

TEST_F(MatchTest, ALossDuringTheCountDownHidesItAndAReviveStartsFromACleanBoard) {
    Start(1);
    PinCharacters();
    const double announced = NextRound();
    // At 2.1 s the count-down, which starts at 1.5 s, is showing its first number, so the loss
    // comes in the middle of it.
    Run(announced + 2.1 - world->time().time);
    ASSERT_TRUE(controller->countDownTimer->gameObject().activeSelf());
    ASSERT_FALSE(SafePlatforms().empty());
    controller->LevelFail();
    EXPECT_FALSE(controller->countDownTimer->gameObject().activeSelf()) << "no number over the defeat screen";

    controller->Revive();
    Frames(2);
    EXPECT_TRUE(SafePlatforms().empty()) << "last round's safe platforms are doomed again";
    EXPECT_TRUE(DecoyPlatforms().empty());
    EXPECT_FALSE(BoardPicture());
    EXPECT_FALSE(controller->indicator->gameObject().activeSelf());

    PinCharacters();
    NextRound();
    // Read now, because the board is cleared when the platforms come back.
    const engine::Sprite shown = BoardPicture();
    RunUntil([&] { return controller->isPlatformFalling(); }, 6);
    for (Platform* platform : Platforms()) {
        // Tested in both directions: a platform with the announced sticker must stay, and one
        // without it must drop, including one that was safe before the revive.
        EXPECT_EQ(platform->isShow, platform->stickerRend->sprite == shown)
            << "only the platforms with the announced sticker stay";
    }
}

TEST_F(MatchTest, BombsLandTwoSecondsAfterTheyArePlacedOnePlatformEach) {
    Start(1, LEVEL_TYPE::BONUS_BOMB);
    PinCharacters();
    // Out of every blast: the bombs keep falling.
    Player::Instance->transform().SetPosition({0, 6, 0});

    const double placed = RunUntil([&] { return !world->FindObjectsOfType<Bomb>().empty(); }, 3);
    EXPECT_NEAR(placed, 2, 0.05);
    Bomb* bomb = world->FindObjectsOfType<Bomb>().front();
    // The bomb's place is taken as the centre of the blast, and the bots within 1.4 of it are
    // noted before it lands.
    const engine::Vec3 target = bomb->transform().position();
    std::vector<engine::Ref<Bot>> caught;
    for (const auto& bot : controller->GetBots()) {
        if (glm::distance(bot->transform().position(), target) < 1.4f)
            caught.emplace_back(bot.Get());
    }
    const std::size_t before = controller->GetBots().size();
    auto fallen = [&] {
        const auto platforms = Platforms();
        return std::count_if(platforms.begin(), platforms.end(), [](Platform* p) { return !p->isShow; });
    };
    const double landed = RunUntil([&] { return fallen() > 0; }, 3);
    EXPECT_NEAR(landed, 2, 0.05);
    // The exact number matters: a bot outside the blast must not leave either.
    EXPECT_EQ(controller->GetBots().size(), before - caught.size());
    for (const auto& bot : caught) {
        EXPECT_EQ(std::count(controller->GetBots().begin(), controller->GetBots().end(), bot), 0)
            << "a bombed bot is out";
    }

    // The first bomb landed about 4 s into the level and the others follow every 2 s, so 6.1 s
    // more takes in three further landings and makes four.
    Run(6.1);
    EXPECT_EQ(fallen(), 4) << "one more platform every 2 s";
    EXPECT_FALSE(controller->isLevelPass());
}

TEST_F(MatchTest, ABombOnThePlayerLosesTheLevelUnlessItWasAlreadyWon) {
    for (bool wonFirst : {false, true}) {
        SCOPED_TRACE(wonFirst ? "won first" : "running");
        Start(1, LEVEL_TYPE::BONUS_BOMB);
        PinCharacters();
        RunUntil([&] { return !world->FindObjectsOfType<Bomb>().empty(); }, 3);
        Player* player = Player::Instance.Get();
        // The bomb needs 2 s to land, so the player is moved under it while it is still falling,
        // and the 2.1 s run below goes just past the landing.
        player->transform().SetPosition(world->FindObjectsOfType<Bomb>().front()->transform().position());
        if (wonFirst)
            player->StartRoutine(controller->LevelPass(player->killCount));
        Run(2.1);
        auto* ragdoll = player->GetComponent<RagDollController>();
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_EQ(ragdoll->isRagDoll(), !wonFirst)
            << "the bomb knocks the player down only in a running match";
        EXPECT_TRUE(controller->isLevelPass());
        EXPECT_EQ(DefeatScreen::Instance() != nullptr, !wonFirst);
        // The loss is played first. Its screen has to be closed, or the winning pass would find it
        // and fail.
        if (DefeatScreen* defeat = DefeatScreen::Instance())
            defeat->Close();
    }
}

TEST_F(MatchTest, BombsStillFallingGoWithTheLevel) {
    Start(1, LEVEL_TYPE::BONUS_BOMB);
    RunUntil([&] { return !world->FindObjectsOfType<Bomb>().empty(); }, 3);
    // Building another level while bombs are in the air must take them along. The frame after it
    // gives the removal time to happen.
    Build(1);
    Frames(1);
    EXPECT_TRUE(world->FindObjectsOfType<Bomb>().empty());
}

// `tried` tells whether play time is expected to start again from zero during the level.
struct InterCase {
    LEVEL_TYPE type;
    bool tried;
};

void PrintTo(const InterCase& inter, std::ostream* out) {
    *out << (inter.type == LEVEL_TYPE::BONUS_FALL ? "falling tiles" : "ordinary")
         << (inter.tried ? ", ad tried" : ", no ad");
}

class InSessionAdTest : public MatchTest, public ::testing::WithParamInterface<InterCase> {};

TEST_P(InSessionAdTest, PlayTimeResetsWhenTheMidLevelAdIsTriedExceptOnFallingTiles) {
    Start(5, GetParam().type);
    PinCharacters();
    // The reset must fall between the two readings. At 26 s less than 1.5 s may have built up, so
    // it came after about 24.5 s. The fixture turns ads off, so trying one is enough to cause it.
    Run(24);
    EXPECT_GT(controller->playTime(), 23.5f);
    Run(2);
    if (GetParam().tried) {
        EXPECT_LT(controller->playTime(), 1.5f);
    } else {
        EXPECT_GT(controller->playTime(), 25.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InSessionAdTest,
                         ::testing::Values(InterCase{LEVEL_TYPE::DEFAULT, true},
                                           InterCase{LEVEL_TYPE::BONUS_FALL, false}),
                         [](const auto& info) {
                             // gtest takes only letters, digits and underscores in these names, so
                             // the text from PrintTo, with its spaces and comma, cannot be used.
                             return info.param.type == LEVEL_TYPE::BONUS_FALL ? std::string("FallingTiles")
                                                                              : std::string("Default");
                         });

// Everything the match decides, as one text: the round, which platforms stay,
// every character's place and the bots still in play.
std::string MatchDigest(GameController& controller) {
    // A platform gives two characters: `s` or `f` for safe or doomed, then `+` or `-` for standing
    // or dropped. Round 1 with one safe platform standing and one doomed platform gone starts
    // "1|s+f-". The order of platforms and bots is part of the text, so a change of order also
    // shows.
    std::string digest = std::to_string(controller.stickerRoundCount()) + "|";
    for (Platform* platform : controller.map()->LivePlatforms()) {
        digest += platform->willFall ? 'f' : 's';
        digest += platform->isShow ? '+' : '-';
    }
    char place[64];
    auto add = [&](const engine::Vec3& at) {
        // Four decimals are kept, so smaller differences do not count. snprintf cuts a text too
        // long for the buffer instead of writing past it.
        std::snprintf(place, sizeof place, "|%.4f,%.4f,%.4f", at.x, at.y, at.z);
        digest += place;
    };
    if (Player* player = Player::Instance.Get())
        add(player->transform().position());
    for (const auto& bot : controller.GetBots())
        add(bot->transform().position());
    return digest + "|" + std::to_string(controller.GetBots().size());
}

TEST_F(MatchTest, TheSameSeedPlaysTheSameMatch) {
    // Captures by reference, so the second call uses the config and controller of the new world.
    // It sets the levels itself, because MakeWorld puts its own back.
    auto play = [&] {
        config->Levels = {{MapType::Hexagon3X3, 5, EightStickerTheme()}};
        Start(2);
        Run(12);
        return MatchDigest(*controller);
    };
    const std::string first = play();
    DropWorld();
    // Seed 7 is the fixture's default, so this world starts with the same draws as the one the
    // first match used.
    MakeWorld(7);
    EXPECT_EQ(play(), first);
}

TEST_F(MatchTest, TheLastBotLeavingWinsTheLevel) {
    config->Levels = {{MapType::Square3X3, 1, EightStickerTheme()}};
    Start(7);
    PinCharacters();
    bool allGone = false;
    // The flag is checked right after RemoveBot with no frame between, so the event has to fire
    // inside that call.
    controller->OnKillAllBot.Add(this, 1, [&] { allGone = true; });
    controller->RemoveBot(controller->GetBots().front().Get());
    EXPECT_TRUE(allGone);
    EXPECT_TRUE(controller->GetBots().empty());
    // Pinned on its platform, the player cannot fall before the win is complete.
    Run(1.3);
    EXPECT_TRUE(controller->isLevelPass()) << "the player on its platform dances and wins";
    EXPECT_TRUE(VictoryScreen::Instance() || PopupUnlockProgress::Instance());
}

}  // namespace
}  // namespace game::testing
