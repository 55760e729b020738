/*
 * Plays the player character inside the real arena: steering, attacks, knocks, growth, winning,
 * losing, the shop dance and the falling tiles. The fixture supplies a built level, and the tests
 * steer through Stick, let frames pass and read the player, its animator and the controller. A
 * test that builds or starts another level must fetch Player::Instance again, because the
 * fixture's pointer belongs to the level before. Where a test loops over cases, each case gets its
 * own level so that nothing carries over, except in the growth test, whose steps build on each
 * other.
 */
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/camera/FramingTransposer.h"
#include "engine/tween/TweenManager.h"
#include "game/arena/Name.h"
#include "game/arena/SkinManager.h"
#include "tests/game/arena/PlayerBotFixture.h"

namespace game::testing {
namespace {

using PlayerTest = PlayerBotTest;

TEST_F(PlayerTest, StandsOnTheStartPlatformAndRunsWhereTheStickPoints) {
    Frames(30);
    EXPECT_TRUE(player->isOnPlatform());
    EXPECT_NEAR(player->transform().position().y, 0, 0.05f) << "feet on the platform's top";

    const engine::Vec3 start = player->transform().position();
    Stick(1, 0);
    // Half a second at full speed covers 0.5 * speed() along x, which is the distance expected
    // below.
    Run(0.5);
    const engine::Vec3 moved = player->transform().position() - start;
    EXPECT_NEAR(moved.x, 0.5f * player->speed(), 0.3f);
    EXPECT_NEAR(moved.z, 0, 0.1f);
    EXPECT_GT(player->transform().forward().x, 0.95f) << "turned to face the run";
    EXPECT_GT(player->skinManager->animator()->GetFloat("Speed"), 0.9f);

    Stick(0, 0);
    Run(0.3);
    EXPECT_LT(player->skinManager->animator()->GetFloat("Speed"), 0.1f);
    EXPECT_LT(engine::Vector3::Magnitude(player->GetComponent<engine::Rigidbody>()->velocity()), 0.2f);
}

TEST_F(PlayerTest, ReleasingTheStickAfterARunFiresExactlyOneAttack) {
    player->EnableGrabPack();
    int attacks = 0;
    // Counts finished attacks through the pack's event, so a second attack is noticed even if it
    // leaves no other trace.
    player->GetGrabPack()->OnFinish.Add(this, 1, [&attacks] { ++attacks; });

    Run(1);
    EXPECT_EQ(attacks, 0) << "holding still fires nothing";
    Stick(0, 1);
    Run(0.4);
    EXPECT_EQ(attacks, 0) << "nothing while running";
    Stick(0, 0);
    // The attack is tied to the stick going from held to released, and two frames are enough for
    // the player to see that change. The full second afterwards shows that a stick resting at zero
    // does not trigger it again.
    Frames(2);
    EXPECT_EQ(attacks, 1);
    Run(1);
    EXPECT_EQ(attacks, 1) << "standing on after the release fires no more";
    EXPECT_TRUE(player->controlAllow) << "an attack on nobody hands control back at once";
}

TEST_F(PlayerTest, RunningIntoABotKnocksItOnlyWithoutTheGrabPack) {
    struct Case {
        const char* name;
        bool grabPack;
        bool knocked;
    };
    for (const Case& test : {Case{"bare hands", false, true}, Case{"carrying the pack", true, false}}) {
        SCOPED_TRACE(test.name);
        Build(1);
        Frames(2);
        player = Player::Instance.Get();
        if (test.grabPack)
            player->EnableGrabPack();
        // The bot stands 1.6 straight ahead along z, the way the stick is pushed below, so the
        // player runs right into it.
        std::vector<Bot*> bots = PlaceBots({engine::Vec3(0, 0, 1.6f)});
        // The other bots leave the live list, but this one stays in it. An empty list would win
        // the level and set the player dancing instead of running.
        KeepOnly(bots);
        Stick(0, 1);
        // Ends early once the bot is knocked. With the pack no knock comes, so the whole second
        // passes before the check, giving a wrong knock time to show.
        RunUntil([&] { return bots[0]->isRagDoll(); }, 1.0);
        Stick(0, 0);
        EXPECT_EQ(bots[0]->isRagDoll(), test.knocked);
        EXPECT_EQ(bots[0]->hitTime() > 0, test.knocked) << "a knock opens the credit window";
        Frames(2);
    }
}

TEST_F(PlayerTest, GrowthStepsUpToTheCapAndTheCrownComesWithTheThirdKnockOut) {
    config->gameCfg.SizeMultiplier = true;
    config->gameCfg.SizeMultiplierRate = 1.1f;
    config->gameCfg.MaxSize = 1.5f;
    const float baseSpeed = player->speed();
    const float baseDistance = controller->vCamInitDistance;
    engine::GameObject* crown = player->skinManager->currentSkinGroup->crown.Get();
    ASSERT_NE(crown, nullptr);

    struct Step {
        float multiplier;
        int speedUps;
        bool crownShown;
    };
    // Each knock-out multiplies the size by 1.1 until the cap: 1.1 to the fourth is 1.4641, and
    // the fifth would be 1.6105 but is cut to 1.5. That fifth step still grows a little and so
    // still earns a speed-up; the sixth changes nothing, so speedUps stays at 5. The crown depends
    // on the count of knock-outs, not on the size.
    const Step steps[] = {{1.1f, 1, false},   {1.21f, 2, false}, {1.331f, 3, true},
                          {1.4641f, 4, true}, {1.5f, 5, true},   {1.5f, 5, true}};
    int kills = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("knock-out " + std::to_string(kills + 1));
        player->IncreaseSize();
        ++kills;
        // Longer than the 0.3 s growth tween, so the scale is read at its end value and the next
        // step starts from a finished one.
        Run(0.35);
        EXPECT_EQ(player->killCount, kills);
        EXPECT_NEAR(player->currentMultiplier(), step.multiplier, 1e-4f);
        EXPECT_NEAR(player->speed(), baseSpeed * std::pow(1.05f, static_cast<float>(step.speedUps)), 1e-3f);
        EXPECT_EQ(crown->activeSelf(), step.crownShown);
        EXPECT_NEAR(player->transform().localScale().y, player->initScale().y * step.multiplier, 1e-3f)
            << "the 0.3 s growth tween has ended";
        // The camera backs off by half of the growth: at multiplier 1.5 the distance is 1 + 0.5 *
        // 0.5 = 1.25 times the initial one.
        EXPECT_NEAR(controller->vCamFT()->cameraDistance, baseDistance * (1 + (step.multiplier - 1) * 0.5f),
                    1e-3f);
    }

    player->Init();
    EXPECT_NEAR(player->currentMultiplier(), 1, 1e-6f);
    EXPECT_NEAR(controller->vCamFT()->cameraDistance, baseDistance, 1e-4f)
        << "a new start puts the view back";
}

TEST_F(PlayerTest, WithoutGrowthAKnockOutOnlyCounts) {
    config->gameCfg.SizeMultiplier = false;
    const float baseSpeed = player->speed();
    for (int kill = 0; kill < 3; ++kill)
        player->IncreaseSize();
    Run(0.4);
    EXPECT_EQ(player->killCount, 3);
    EXPECT_FLOAT_EQ(player->currentMultiplier(), 1);
    EXPECT_FLOAT_EQ(player->speed(), baseSpeed);
    // The crown follows the third knock-out even with growth switched off.
    EXPECT_TRUE(player->skinManager->currentSkinGroup->crown->activeSelf());
}

TEST_F(PlayerTest, TheLastBotGoneWinsOnAPlatformButNotInTheAir) {
    struct Case {
        const char* name;
        float height;
        bool dances;
    };
    for (const Case& test : {Case{"standing", 0, true}, Case{"in the air", 6, false}}) {
        SCOPED_TRACE(test.name);
        Start(1);
        player = Player::Instance.Get();
        Run(0.3);  // settled on its platform
        if (test.height > 0) {
            player->transform().SetPosition(engine::Vec3(0, test.height, 0));
            // Gives the player a few frames to notice that it has left the platform before the
            // last bot goes.
            Frames(3);
        }
        // A copy, because RemoveBot takes entries out of the controller's own list, which would
        // upset a loop running over it.
        auto bots = controller->GetBots();
        for (const auto& bot : bots)
            controller->RemoveBot(bot.Get());
        EXPECT_EQ(player->isDancing(), test.dances);
        EXPECT_EQ(controller->isLevelPass(), test.dances) << "the dance starts the level-won routine";
        if (test.dances) {
            // While the player dances for a win, Speed is held at -1, a value outside the 0 to 1
            // that running and standing give.
            EXPECT_FLOAT_EQ(player->skinManager->animator()->GetFloat("Speed"), -1);
            const engine::Vec3 before = player->transform().position();
            Stick(1, 0);
            Run(0.5);
            Stick(0, 0);
            EXPECT_LT(engine::Vector3::Distance(before, player->transform().position()), 0.05f)
                << "a dancing player ignores the stick";
        }
    }
}

TEST_F(PlayerTest, APlayerInTheAirWhenTheLastBotGoesWinsOnLandingInABonusLevel) {
    Start(1, LEVEL_TYPE::BONUS);
    player = Player::Instance.Get();
    Run(0.3);
    player->transform().SetPosition(engine::Vec3(0, 3, 0));
    Frames(3);
    // Building a new vector from the list makes the copy that the loop needs while RemoveBot
    // shrinks the original.
    for (const auto& bot : std::vector(controller->GetBots()))
        controller->RemoveBot(bot.Get());
    EXPECT_FALSE(player->isDancing());
    // The win is not granted in the air but must be caught up on landing; the extra frame
    // afterwards lets the player react to the contact.
    RunUntil([&] { return player->isOnPlatform(); }, 3);
    Frames(1);
    EXPECT_TRUE(player->isDancing()) << "nothing else would ever end this level";
    EXPECT_TRUE(controller->isLevelPass());
}

TEST_F(PlayerTest, TouchingTheGroundOrABombGoesLimpAndLosesTheLevel) {
    struct Case {
        const char* name;
        bool bomb;
    };
    for (const Case& test : {Case{"fell to the ground", false}, Case{"bombed", true}}) {
        SCOPED_TRACE(test.name);
        Start(1);
        player = Player::Instance.Get();
        auto* ragdoll = player->GetComponent<RagDollController>();
        if (test.bomb) {
            // The blast comes from half a unit beside the player. The knock is judged by the
            // fastest limb, since the bodies need not all move alike.
            player->Hit(35, player->transform().position() + engine::Vec3(0.5f, 0, 0), 1);
            Frames(3);
            float fastest = 0;
            for (const auto& body : ragdoll->bodies())
                fastest = std::max(fastest, engine::Vector3::Magnitude(body->velocity()));
            EXPECT_GT(fastest, 3) << "the limbs are thrown";
            EXPECT_FALSE(player->nickName->gameObject().activeSelf());
        } else {
            player->transform().SetPosition(engine::Vec3(60, 0, 60));  // off every platform
            RunUntil([&] { return controller->isLevelPass(); }, 6);
        }
        EXPECT_TRUE(ragdoll->isRagDoll());
        EXPECT_FALSE(player->skinManager->animator()->enabled()) << "limp: no animation";
        // isLevelPass turns true when a level ends either way, so here it stands for a loss and in
        // the dance tests for a win.
        EXPECT_TRUE(controller->isLevelPass()) << "the level is lost";
        const engine::Quat lying = player->transform().rotation();
        Stick(1, 0);
        Frames(5);
        Stick(0, 0);
        EXPECT_TRUE(engine::Quaternion::Equal(lying, player->transform().rotation()))
            << "the stick steers no more";
    }
}

TEST_F(PlayerTest, TheShopMakesThePlayerDanceAndClosingItStandsItBackAtTheStart) {
    player->transform().SetPosition(engine::Vec3(1, 0, 1));
    Frames(2);
    EventGlobalManager::Instance()->OnOpenShop.Dispatch();
    EXPECT_TRUE(player->isDancing());
    EXPECT_FALSE(controller->isLevelPass()) << "a shop dance wins nothing";
    player->SetBackpackPreview(true);
    EXPECT_FLOAT_EQ(player->skinManager->animator()->GetFloat("Dancing"), -1);
    player->SetBackpackPreview(false);
    const float dance = player->skinManager->animator()->GetFloat("Dancing");
    // The shop dance is picked from the whole numbers 0 to 6, and -1 is kept for the backpack
    // preview. The check accepts any valid pick because the choice may differ from run to run.
    EXPECT_TRUE(dance >= 0 && dance <= 6 && dance == std::floor(dance));

    EventGlobalManager::Instance()->OnCloseShop.Dispatch();
    EXPECT_FALSE(player->isDancing());
    EXPECT_LT(engine::Vector3::Magnitude(player->transform().position()), 1e-5f);
    EXPECT_NEAR(player->transform().eulerAngles().y, 180, 0.01f);
}

TEST_F(PlayerTest, OnTheFallingTilesSteppingOffAnEdgeHopsOnceAndBotsAreNotKnocked) {
    Build(1, LEVEL_TYPE::BONUS_FALL);
    Frames(2);
    player = Player::Instance.Get();
    Bot* bot = controller->GetBots().front().Get();
    // The level is only built, not started, so the bot has to be woken by hand.
    bot->gameObject().SetActive(true);
    Run(0.5);
    EXPECT_TRUE(player->isOnPlatform()) << "the tile below is seen by the ray";

    // Run into the first bot, then on to the edge of the top floor.
    const engine::Vec3 toBot =
        engine::Vector3::Normalized(bot->transform().position() - player->transform().position());
    Stick(toBot.x, toBot.z);
    int hops = 0;
    bool rising = false;
    const float startHeight = player->transform().position().y;
    // Stops once the player has dropped 1.5 below its starting height, so that only the hop off
    // the first edge is counted, or after 150 frames if it never falls.
    for (int frame = 0; frame < 150 && player->transform().position().y > startHeight - 1.5f; ++frame) {
        Frames(1);
        const bool up = player->GetComponent<engine::Rigidbody>()->velocity().y > 2;
        // Counts a hop only when the upward speed first passes 2, not on every frame above it:
        // speeds of 0, 3, 2.5 and 1 make one hop.
        hops += (up && !rising) ? 1 : 0;
        rising = up;
    }
    Stick(0, 0);
    EXPECT_FALSE(bot->isRagDoll()) << "no charge on the falling tiles";
    EXPECT_EQ(hops, 1) << "one automatic hop off the edge";
    EXPECT_FALSE(controller->isLevelPass()) << "the hop leads to the floor below, not the ground";
}

}  // namespace
}  // namespace game::testing
