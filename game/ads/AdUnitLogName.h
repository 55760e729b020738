#pragma once

#include <string>

namespace game {

// How a log line names an ad unit: by its 1-based place in its settings list
// ("#2"), since the ids themselves are kept out of every log.
inline std::string UnitLogName(std::size_t position) {
    return "#" + std::to_string(position);
}

}  // namespace game
