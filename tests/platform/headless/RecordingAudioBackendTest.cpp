/*
 * Plays a 10 ms clip once and once looped, then checks that the log of started voices and the set
 * of living voices are kept apart.
 */
#include "platform/headless/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

TEST(RecordingAudioBackend, LogsEveryVoiceStartedAndKeepsTheirLifetimes) {
    RecordingAudioBackend backend;
    auto clip = std::make_shared<engine::AudioClip>("Tick", 1, std::vector<float>(441));  // 10 ms
    const engine::VoiceId first = backend.Play(clip, 2, false);
    backend.Play(clip, 0.5f, true);
    // A null clip gives voice id 0 and must leave no log entry, hence two entries below.
    EXPECT_EQ(backend.Play(nullptr, 1, false), 0u);

    ASSERT_EQ(backend.played().size(), 2u);
    EXPECT_EQ(backend.played()[0].clip, "Tick");
    EXPECT_EQ(backend.played()[0].volume, 1);  // clamped like the voice
    EXPECT_TRUE(backend.played()[1].loop);
    EXPECT_EQ(backend.CountPlayed("Tick"), 2);
    EXPECT_EQ(backend.CountPlayed("Boom"), 0);

    // 20 ms outlasts the 10 ms clip.
    backend.Update(0.02f);
    EXPECT_FALSE(backend.IsActive(first));
    EXPECT_EQ(backend.voices().size(), 1u);  // the loop plays on
    backend.ClearLog();
    EXPECT_TRUE(backend.played().empty());
}

}  // namespace
}  // namespace platform
