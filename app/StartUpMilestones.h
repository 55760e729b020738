#pragma once

#include <string>
#include <vector>

namespace app {

// How long a window run's start-up took to reach each milestone, in seconds
// since launch (LaunchClock). With --verbose each is printed once on stderr
// as it is reached ("knockabout: start-up: first frame on screen after
// 0.312 s"), so anyone can time a machine's start. Never in the event log: a
// recorded run and its replay must log the same.
class StartUpMilestones {
public:
    // The window, in the loading screen's color.
    static constexpr const char* kFirstFrame = "first frame on screen";
    // The first frame drawn with the loading screen up.
    static constexpr const char* kLoadingScreen = "loading screen on screen";
    // The main screen's panel opens: the game answers the player.
    static constexpr const char* kMainScreen = "main screen open";

    // Only timed runs note anything; printed only when also told to.
    void SetTimed(bool timed, bool printed);
    bool timed() const { return _timed; }
    // Notes the milestone now, once.
    void Reached(const char* milestone);
    bool HasReached(const char* milestone) const;

private:
    bool _timed = false;
    bool _printed = false;
    std::vector<std::string> _reached;
};

}  // namespace app
