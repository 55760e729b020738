#pragma once

namespace game {

// The course's own trigger tags; platforms and the deadly floor carry the
// arena's "Platform" and "Ground" (ArenaTags).
struct ChallengeTags {
    static constexpr const char* kFinish = "Finish";
    static constexpr const char* kCheckpoint = "Checkpoint";
};

}  // namespace game
