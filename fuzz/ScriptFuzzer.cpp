// Feeds arbitrary bytes to the script parser. It must refuse with a message
// or give steps whose every value the runner can play: one action, waits and
// durations from 0 to a day, joystick axes in -1...1.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "game/automation/ScriptStep.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using fuzz::Require;
    using Kind = game::ScriptStep::Kind;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::string error;
    const auto steps = game::ParseScript(text, error);
    if (!steps) {
        Require(!error.empty(), "a refused script says why");
        return 0;
    }
    for (const game::ScriptStep& step : *steps) {
        Require(!step.label.empty(), "every step has a label");
        Require(std::isfinite(step.seconds) && step.seconds >= 0 && step.seconds <= 86400,
                "seconds in range");
        Require(std::isfinite(step.axes.x) && std::isfinite(step.axes.y) && std::fabs(step.axes.x) <= 1 &&
                    std::fabs(step.axes.y) <= 1,
                "joystick in range");
        if (step.kind == Kind::Press)
            Require(step.target.find('/') != std::string::npos, "a press names panel and button");
        if (step.kind == Kind::Key)
            Require(!step.target.empty(), "a key is named");
    }
    return 0;
}
