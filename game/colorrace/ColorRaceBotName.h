#pragma once

#include "game/arena/Name.h"

namespace game {

// The name label over a race bot: a random display name over the head of
// the ColorRaceBot it belongs to. Following the head and facing the camera
// are the name tag's own.
class ColorRaceBotName : public Name {
public:
    void Start() override;
};

}  // namespace game
