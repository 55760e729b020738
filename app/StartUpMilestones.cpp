/*
 * Notes each start-up milestone once, by its text, and can print it with the seconds since launch.
 * SetTimed must come before Reached, since milestones met while timing is off are dropped.
 */
#include "app/StartUpMilestones.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/LaunchClock.h"

namespace app {

void StartUpMilestones::SetTimed(bool timed, bool printed) {
    _timed = timed;
    _printed = printed;
}

void StartUpMilestones::Reached(const char* milestone) {
    if (!_timed || HasReached(milestone))
        return;
    // Kept even when nothing is printed, so HasReached still answers.
    _reached.emplace_back(milestone);
    if (!_printed)
        return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", LaunchClock::Seconds());
    std::cerr << "knockabout: start-up: " << milestone << " after " << seconds << " s" << std::endl;
}

bool StartUpMilestones::HasReached(const char* milestone) const {
    return std::find(_reached.begin(), _reached.end(), milestone) != _reached.end();
}

}  // namespace app
