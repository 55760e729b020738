#pragma once

namespace engine {
class Transform;
}

namespace game {

// The racers' standing test: a flat box (half extents 0.2, 0.1, 0.2) cast
// straight down from 0.2 above the racer's feet over at most 0.5. It sees
// the track and its pads, never a racer's own body, another racer or a
// trigger, so a racer over the finish line or on someone's head is not
// standing.
bool RacerIsOnPlatform(const engine::Transform& racer);

// The race's scene tags.
struct RaceTags {
    static constexpr const char* kFinish = "Finish";  // the finish line's trigger
    static constexpr const char* kGround = "Ground";  // the floor under the track
};

}  // namespace game
