/*
 * Fires the player's pack at bots placed around it and checks who is squashed, when control comes
 * back and how many kills are counted. Letting go of the stick after a run starts the attack, the
 * scanner picks the bots in the zone, and each of them goes through Smashed on its own. Timing is
 * central: a squash takes about 0.4 s, the bot leaves the list half a second later and is
 * destroyed after a full second. Some tests call the scanner, the pack or the bot directly to
 * leave out the stick.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/arena/GameController.h"
#include "game/audio/AudioAssistant.h"
#include "tests/game/arena/PlayerBotFixture.h"

namespace game::testing {
namespace {

// The player stands at the origin facing -Z, so the zone lies at about
// z -0.3 ... -2.4 in front of it.
class GrabPackTest : public PlayerBotTest {
protected:
    // A short run ahead, then the stick let go: one attack.
    void TapAndRelease() {
        // The stick must be held for some frames first, since it is the change from pushed to
        // released that fires. Callers step one more frame before they look at the result.
        Stick(0, -1);
        Frames(3);
        Stick(0, 0);
    }

    bool Alive(Bot* bot) const {
        const auto& bots = controller->GetBots();
        // The pointer is compared and not followed, so this can also be asked about a bot that has
        // been destroyed.
        return std::any_of(bots.begin(), bots.end(), [bot](const auto& entry) { return entry == bot; });
    }
};

TEST_F(GrabPackTest, ThreeBotsInTheZoneAreSquashedTogetherAndEachCountsOnce) {
    Rebuild(4);
    player->EnableGrabPack();
    // Three bots stand ahead of the player towards -Z. The fourth, at z 2.5, is behind it and is
    // taken off the list below as the one to be spared.
    std::vector<Bot*> inZone = PlaceBots({engine::Vec3(-0.7f, 0, -1.6f), engine::Vec3(0, 0, -1.9f),
                                          engine::Vec3(0.7f, 0, -1.6f), engine::Vec3(0, 0, 2.5f)});
    Bot* behind = inZone.back();
    inZone.pop_back();
    std::vector<engine::Ref<Bot>> watched(inZone.begin(), inZone.end());

    TapAndRelease();
    Frames(1);
    for (Bot* bot : inZone)
        EXPECT_TRUE(bot->isSmashed());
    EXPECT_FALSE(behind->isSmashed()) << "behind the player is outside the zone";
    EXPECT_FALSE(player->controlAllow) << "the attack holds the player's control";
    EXPECT_TRUE(player->GetGrabPack()->animator()->GetCurrentAnimatorStateInfo().IsName("Smash"));

    const double controlBack = RunUntil([&] { return player->controlAllow; }, 1);
    EXPECT_NEAR(controlBack, 0.4, 0.05) << "control returns when the squashes complete";
    EXPECT_EQ(player->killCount, 3);
    for (Bot* bot : inZone)
        EXPECT_TRUE(Alive(bot)) << "still listed until half a second after the squash";

    // 0.55 s is just past the half second after which bots leave the list. The second 0.55 s makes
    // 1.1 s, past the moment they are destroyed.
    Run(0.55);
    for (Bot* bot : inZone)
        EXPECT_FALSE(Alive(bot));
    EXPECT_TRUE(Alive(behind));
    Run(0.55);
    for (const auto& bot : watched)
        EXPECT_FALSE(bot) << "destroyed a second after the squash";
    EXPECT_EQ(player->killCount, 3) << "each squash counts exactly once";
}

TEST_F(GrabPackTest, AReleaseWithNobodyInTheZonePlaysTheSlamAndHandsControlBackAtOnce) {
    player->EnableGrabPack();
    PlaceBots({engine::Vec3(0, 0, 2.5f)});
    TapAndRelease();
    Frames(1);
    // With no squash to wait for, nothing would hand control back later, so it must be free one
    // frame after the release.
    EXPECT_TRUE(player->controlAllow);
    EXPECT_FALSE(player->scanner->isSmashing());
    EXPECT_TRUE(player->GetGrabPack()->animator()->GetCurrentAnimatorStateInfo().IsName("Smash"));
}

TEST_F(GrabPackTest, ASecondFireDuringAnAttackDoesNothing) {
    player->EnableGrabPack();
    std::vector<Bot*> bots = PlaceBots({engine::Vec3(0, 0, -1.5f)});
    int finishes = 0;
    // Counts completed squashes. A second attack let through at 0.2 s, halfway into the first,
    // would squash the same bot again and raise this to 2.
    player->GetGrabPack()->OnFinish.Add(this, 1, [&finishes] { ++finishes; });
    player->scanner->Smash();
    Run(0.2);
    player->scanner->Smash();
    Run(1.2);
    EXPECT_EQ(finishes, 1) << "one bot, one squash";
    EXPECT_EQ(player->killCount, 1);
    EXPECT_TRUE(player->controlAllow);
}

TEST_F(GrabPackTest, WithoutThePackAReleaseSquashesNothing) {
    std::vector<Bot*> bots = PlaceBots({engine::Vec3(0, 0, -1.6f)});
    TapAndRelease();
    Run(0.6);
    EXPECT_FALSE(bots[0]->isSmashed());
    EXPECT_EQ(player->killCount, 0);
    EXPECT_TRUE(player->controlAllow);
    EXPECT_FALSE(player->scanner->gameObject().activeSelf()) << "the zone stays hidden";
}

TEST_F(GrabPackTest, ASquashedBotCannotBeHitOrPushed) {
    std::vector<Bot*> bots = PlaceBots({engine::Vec3(1, 0, 0)});
    Bot* bot = bots[0];
    bool finished = false;
    // Smashed is called without pack or scanner, so the kill checked at the end must be counted by
    // the bot itself.
    bot->Smashed([&finished] { finished = true; });
    for (engine::Collider* collider : bot->gameObject().GetComponents<engine::Collider>())
        EXPECT_FALSE(collider->enabled());
    Run(0.2);
    // Thrown 0.2 s into the squash and much stronger than the usual knock of 6, so only the
    // squashed state can keep the bot from going limp.
    player->StartRoutine(bot->Hit(30, bot->transform().position(), 1, bot->transform().position(), false));
    EXPECT_FALSE(bot->isRagDoll());
    Run(0.3);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(bot->transform().localScale().y, 0.01f, 1e-4f) << "flattened";
    EXPECT_EQ(player->killCount, 1);
}

TEST_F(GrabPackTest, ABotSquashedWhileDownStaysDown) {
    player->transform().SetPosition(engine::Vec3(1.3f, 0, -1.3f));
    Bot* bot = PlaceBots({engine::Vec3(-0.5f, 0, -1.1f)})[0];
    Run(0.3);
    const engine::Vec3 at = bot->transform().position();
    player->StartRoutine(bot->Hit(6, at + engine::Vec3(0, 0.9f, -0.4f), 0.2f, at, false));
    Run(1.6);  // down, the head on the platform: the get-up is under way
    ASSERT_TRUE(bot->isRagDoll());
    engine::Ref<Bot> squashed(bot);
    // An empty callback is accepted: the squash runs and counts without anyone to tell.
    bot->Smashed({});
    // 1.6 + 0.95 s is beyond the time the get-up needed, yet still short of the 1 s after which
    // the bot is destroyed.
    Run(0.95);  // past the moment it would have stood up, just before it is destroyed
    ASSERT_TRUE(squashed);
    EXPECT_TRUE(bot->isRagDoll()) << "no getting up under the pack";
    for (engine::Collider* collider : bot->gameObject().GetComponents<engine::Collider>())
        EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(player->killCount, 1);
}

TEST_F(GrabPackTest, TheSlamSlapsAtItsImpactOnlyWhenThePackIsShown) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "carried" : "put away");
        Build(1);
        Frames(2);
        player = Player::Instance.Get();
        if (shown)
            player->EnableGrabPack();
        Frames(1);
        // The buffer is static and outlives the level, so a slap left over from before would be
        // found at once.
        AudioAssistant::mixBuffer.clear();
        player->GetGrabPack()->Smash({});
        double slappedAt = -1;
        const double start = world->time().time;
        while (world->time().time - start < 0.8) {
            Frames(1);
            const auto& played = AudioAssistant::mixBuffer;
            // The first sighting is kept, as the sound may still be in the buffer in later frames.
            if (slappedAt < 0 && std::find(played.begin(), played.end(), TypeSound::Slap) != played.end())
                slappedAt = world->time().time - start;
        }
        if (shown) {
            EXPECT_NEAR(slappedAt, 0.36, 0.05) << "at 45 % of the 0.8 s slam";
        } else {
            EXPECT_LT(slappedAt, 0) << "no slap from a pack nobody carries";
        }
    }
}

}  // namespace
}  // namespace game::testing
