/*
 * Puts bots into a running arena world and checks how they take hits, fall, follow orders and
 * wander. A hit makes a bot limp and opens a time window in which its fall counts as the player's
 * kill. An order sends it to a place until the order runs out or another bot blocks the way. The
 * tests place bots by hand, move the virtual clock on, and then read the bots, the controller's
 * list and the player's kill count. The last test builds two arenas one after the other from the
 * same seed and compares where everyone stands.
 */
#include "engine/anim/Animator.h"
#include "game/arena/CharacterContacts.h"
#include "game/arena/GameController.h"
#include "game/arena/Name.h"
#include "game/arena/SkinManager.h"
#include "tests/game/arena/PlayerBotFixture.h"

namespace game::testing {
namespace {

class BotTest : public PlayerBotTest {
protected:
    // Where a knocked bot has the start platform to fall on (it tips towards +Z).
    static constexpr engine::Vec3 kKnockSpot{-0.5f, 0, -1.1f};

    // The player out of the way in a corner of the start platform.
    void PlayerAside() {
        player->transform().SetPosition(engine::Vec3(1.3f, 0, -1.3f));
        Frames(2);
    }
    // A light knock from behind: the bot tips over onto the platform.
    void Knock(Bot& bot, bool instantDead = false) {
        const engine::Vec3 at = bot.transform().position();
        // The blow comes from 0.4 behind the bot on Z and 0.9 up, which is what tips it towards
        // +Z. The hit's routine runs on the player, so `player` must point at the current level's
        // player before this is called.
        player->StartRoutine(
            bot.Hit(6, at + engine::Vec3(0, 0.9f, -0.4f), 0.2f, at + engine::Vec3(0, 1, 0), instantDead));
    }
};

TEST_F(BotTest, AHitBotGoesLimpAndGetsUpOnceItsHeadIsBackOnAPlatform) {
    PlayerAside();
    Bot* bot = PlaceBots({kKnockSpot})[0];
    Run(0.3);
    Knock(*bot);
    EXPECT_TRUE(bot->isRagDoll());
    EXPECT_FALSE(bot->skinManager->animator()->enabled());
    EXPECT_NEAR(bot->hitTime(), Bot::kCreditWindow, 1e-6f);

    // RunUntil gives up after 6 s, so a bot that never stands up fails the 4 s bound below instead
    // of hanging the test.
    const double down = RunUntil([&] { return !bot->isRagDoll(); }, 6);
    EXPECT_GT(down, Bot::kGetUpDelay + 0.3)
        << "the head must touch down first, then 1.5 s pass, then 0.3 s to stand";
    EXPECT_LT(down, 4);
    EXPECT_TRUE(bot->skinManager->animator()->enabled());
    EXPECT_GT(bot->transform().up().y, 0.999f) << "upright again";
    EXPECT_NEAR(bot->transform().position().y, 0, 0.1f);
}

TEST_F(BotTest, AFallCountsForThePlayerOnlyWhileLimpOrWithinFourSecondsOfAHit) {
    struct Case {
        const char* name;
        bool hit;
        bool instantDead;
        double fallAfter;  // seconds after the hit (or the start) the head passes the trigger
        bool counted;
    };
    // The last two cases sit on either side of the four-second window: a fall 3.7 s after the hit
    // is 0.3 s inside it, one at 4.3 s is 0.3 s too late. The first case has no hit at all, so its
    // fall must not count.
    const Case cases[] = {
        {"walked off by itself", false, false, 0.5, false},
        {"limp after a knock", true, false, 0.5, true},
        {"bombed", true, true, 0.5, true},
        {"stood up, inside the window", true, false, 3.7, true},
        {"stood up, after the window", true, false, 4.3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Build(1);
        Frames(2);
        // Build has just made a new level for this case, so the player is looked up again before
        // PlayerAside and Knock use it.
        player = Player::Instance.Get();
        PlayerAside();
        Bot* bot = PlaceBots({kKnockSpot})[0];
        Run(0.3);
        if (test.hit)
            Knock(*bot, test.instantDead);
        if (test.instantDead) {
            EXPECT_EQ(std::count(controller->GetBots().begin(), controller->GetBots().end(), bot), 0)
                << "a bombed bot leaves the arena at once";
            EXPECT_FALSE(bot->nickName->gameObject().activeSelf());
        }
        Run(test.fallAfter);
        // Reached only by the 3.7 s and 4.3 s cases. If the bot were still limp, its fall would
        // count for that reason and the window would go untested.
        if (test.fallAfter > 3 && test.hit) {
            ASSERT_FALSE(bot->isRagDoll()) << "the case needs the bot on its feet again";
        }
        // Calling Fall directly fixes the moment of the fall, so the result depends on the time
        // since the hit and not on how the body tumbles.
        bot->Fall();
        EXPECT_EQ(player->killCount, test.counted ? 1 : 0);
        EXPECT_EQ(std::count(controller->GetBots().begin(), controller->GetBots().end(), bot), 0);
        bot->Fall();
        EXPECT_EQ(player->killCount, test.counted ? 1 : 0) << "a head passing the trigger twice counts once";
    }
}

TEST_F(BotTest, ABotOffTheArenaLeavesItAndCountsOnlyWhenThePlayerSentItThere) {
    struct Case {
        const char* name;
        bool charged;
    };
    for (const Case& test : {Case{"walked off the edge", false}, Case{"charged off the edge", true}}) {
        SCOPED_TRACE(test.name);
        Start(1);
        player = Player::Instance.Get();
        // Everyone is pinned first, then the player and the one bot are set free, so the
        // characters that stay pinned cannot drop off meanwhile.
        PinCharacters();
        player->GetComponent<engine::Rigidbody>()->SetKinematic(false);
        player->transform().SetPosition(engine::Vec3(0, 0, 3.4f));
        Bot* bot = PlaceBots({engine::Vec3(0, 0, 5.3f)})[0];
        bot->GetComponent<engine::Rigidbody>()->SetKinematic(false);
        // Charged, the player runs from z = 3.4 towards +Z into the bot at 5.3 and pushes it over
        // the edge. Otherwise the bot walks off by itself towards a point at z = 12.
        if (test.charged)
            Stick(0, 1);
        else
            bot->SetDestination(engine::Vec3(0, 0, 12));
        // On a timeout RunUntil returns at least its limit, so a result under 4 proves that the
        // bot left the list.
        const double gone = RunUntil(
            [&] { return std::count(controller->GetBots().begin(), controller->GetBots().end(), bot) == 0; },
            4);
        Stick(0, 0);
        EXPECT_LT(gone, 4) << "out of the arena's list";
        EXPECT_EQ(player->killCount, test.charged ? 1 : 0);
        EXPECT_FALSE(bot->nickName->gameObject().activeSelf());
    }
}

TEST_F(BotTest, ASecondHitWithinHalfASecondDoesNothing) {
    PlayerAside();
    Bot* bot = PlaceBots({kKnockSpot})[0];
    Run(0.3);
    // The hits fall at 0, 0.3 and 0.6 s. The second is inside the 0.5 s cool-down and must leave
    // the window running down; the third is past it and must set the window back to its full
    // length.
    Knock(*bot);
    Run(0.3);
    const float afterFirst = bot->hitTime();
    Knock(*bot);
    EXPECT_FLOAT_EQ(bot->hitTime(), afterFirst) << "ignored during the cool-down";
    Run(0.3);
    Knock(*bot);
    EXPECT_FLOAT_EQ(bot->hitTime(), Bot::kCreditWindow) << "a hit after 0.5 s lands again";
}

TEST_F(BotTest, BotsPushingAgainstEachOtherForHalfASecondBothGoElsewhere) {
    std::vector<Bot*> bots = PlaceBots({engine::Vec3(-1.2f, 0, 1.2f), engine::Vec3(1.2f, 0, 1.2f)});
    // Both targets lie beyond the other bot on the line z = 1.2, so the two walk into each other
    // and neither can get through.
    const engine::Vec3 targets[] = {engine::Vec3(1.6f, 0, 1.2f), engine::Vec3(-1.6f, 0, 1.2f)};
    bots[0]->SetDestination(targets[0]);
    bots[1]->SetDestination(targets[1]);
    Run(1.5);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_GT(engine::Vector3::Distance(bots[index]->destination(), targets[index]), 0.1f)
            << "an ordered bot stuck against another is sent to another platform";
        EXPECT_FALSE(bots[index]->isRandomDestination());
    }
}

TEST_F(BotTest, AnOrderedBotWaitsAtItsPlatformUntilTheOrderRunsOut) {
    Bot* bot = PlaceBots({engine::Vec3(0, 0, 1.5f)})[0];
    const engine::Vec3 platform = controller->map()->platforms[1]->transform().position();
    bot->SetDestination(platform);
    // After 9 s a wait of 10 s cannot be over, even if the bot arrived at once. After 12 s it must
    // be, with up to 2 s allowed for the walk.
    Run(9);
    EXPECT_EQ(bot->destination(), platform);
    engine::Vec3 offset = bot->transform().position() - platform;
    offset.y = 0;
    EXPECT_LT(engine::Vector3::Magnitude(offset), Bot::kArrivalDistance);
    Run(3);
    EXPECT_NE(bot->destination(), platform) << "after 10 s at the platform it wanders again";

    bot->SetRandomDestination();
    EXPECT_TRUE(bot->isRandomDestination());
}

TEST_F(BotTest, BotsStandStillWhilePlatformsFall) {
    Bot* bot = PlaceBots({engine::Vec3(-1, 0, 1.2f)})[0];
    bot->SetDestination(engine::Vec3(1.6f, 0, 1.2f));
    Run(0.3);
    // The flag is set by hand, so no round has to be played to reach this phase. The bot then gets
    // 0.2 s to come to a halt before its place is noted.
    controller->stickerRounds().platformsFalling = true;
    Run(0.2);
    const engine::Vec3 held = bot->transform().position();
    Run(0.5);
    EXPECT_LT(engine::Vector3::Distance(held, bot->transform().position()), 0.05f);
    EXPECT_LT(bot->skinManager->animator()->GetFloat("Speed"), 0.01f);
    controller->stickerRounds().platformsFalling = false;
}

TEST_F(BotTest, BotsNeverWearThePlayersSkin) {
    // The saved skin has to be set before Rebuild, so that the new player and bots are dressed
    // with it already in place.
    manager->data.user.currentSkin1 = Skin::Skin4;
    Rebuild(12);
    for (const auto& bot : controller->GetBots())
        EXPECT_NE(bot->skinManager->currentSkinGroup->skin, Skin::Skin4);
    EXPECT_EQ(player->skinManager->currentSkinGroup->skin, Skin::Skin4);
}

TEST_F(BotTest, OnTheFallingTilesBotsHopFromTileToNearbyTile) {
    Start(1, LEVEL_TYPE::BONUS_FALL);
    // The Refs are copied because the controller's own list shrinks when a bot drops out. An empty
    // Ref is skipped in the loop.
    std::vector<engine::Ref<Bot>> bots(controller->GetBots().begin(), controller->GetBots().end());
    for (int check = 0; check < 20; ++check) {
        Run(0.15);
        for (const auto& bot : bots) {
            if (!bot || bot->isRagDoll() || !TileBelow(bot->transform().position()))
                continue;  // a bot in the air keeps its last destination
            engine::Vec3 gap = bot->destination() - bot->transform().position();
            gap.y = 0;
            // A tile whose collider lies within 1 of the bot: its centre at most a tile's radius more.
            EXPECT_LT(engine::Vector3::Magnitude(gap), 1.7f) << "a destination is a tile within reach";
        }
    }
}

// A whole arena of its own, for runs that must start from nothing.
class FreshArena : public PlayerBotTest {
public:
    // Test leaves TestBody pure virtual, so an empty one is needed to create the fixture by hand
    // outside TEST_F.
    void TestBody() override {}

    // A started level played for a few seconds with the stick pushed and let
    // go: where everyone stands.
    std::vector<float> Play() {
        // Seeding again here makes the draws of the match start from a known point, whatever
        // setting up the arena has used.
        engine::Random::Shared().Seed(99);
        Build(1);
        Frames(1);
        controller->StartGame();
        Stick(0.6f, -0.8f);
        Run(2);
        Stick(0, 0);
        Run(3);
        std::vector<float> digest;
        auto add = [&digest](const engine::Transform& at) {
            // Four numbers per character: the position and the turn about Y.
            for (float value : {at.position().x, at.position().y, at.position().z, at.eulerAngles().y})
                digest.push_back(value);
        };
        add(Player::Instance->transform());
        for (const auto& bot : controller->GetBots())
            add(bot->transform());
        return digest;
    }
};

TEST(BotDeterminismTest, TheSameSeedPlaysTheSameMatch) {
    std::vector<float> first;
    std::vector<float> second;
    {
        // The first arena must be gone before the second is built, because the destructor drops
        // the world and resets the process-wide state that both would share.
        FreshArena arena;
        first = arena.Play();
    }
    {
        FreshArena arena;
        second = arena.Play();
    }
    // The player alone gives four numbers, so more than four means that at least one bot was
    // compared as well.
    ASSERT_GT(first.size(), 4u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace game::testing
