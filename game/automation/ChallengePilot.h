#pragma once

#include "engine/core/MathUtil.h"

namespace game {

class ChallengeGameController;
class ChallengePlayer;

// Where the built-in player steers on the challenge course. It goes from
// platform to platform in course order: it knows which platform it stands
// on from the plan view, runs to the next one when that one will still be
// within reach by the time it gets there (a shuttle that has come alongside,
// a turning bridge that lies along the way), and otherwise waits on its own
// platform at the end nearest the next one. Gaps are hopped by the player's
// own automatic hop. It reads the platforms' step counts, not the clock,
// and draws no random numbers.
class ChallengePilot {
public:
    // The stick for this frame; (0, 0) to stand still.
    engine::Vec2 Steer(ChallengeGameController& course, ChallengePlayer& player);
    // Forgets the platform it stood on (a new course or a revive).
    void Reset() { _on = -1; }

private:
    bool Ready(const ChallengeGameController& course, int next, engine::Vec2 from, engine::Vec2 aim,
               float speed) const;
    void UpdateStanding(const ChallengeGameController& course, const ChallengePlayer& player);

    int _on = -1;  // the platform stood on last, in course order
};

}  // namespace game
