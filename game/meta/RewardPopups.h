#pragma once

#include <optional>
#include <string>

namespace game {

// Registers the templates of the prize wheel and the daily reward and
// installs the daily prizes from their content file. A missing or malformed
// file is the message returned, which stops the start.
std::optional<std::string> RegisterRewardPopups();

}  // namespace game
