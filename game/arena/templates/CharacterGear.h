#pragma once

namespace engine {
class Transform;
}

namespace game {

class GrabPack;
class Scanner;

// The grab pack on the player's back: a pack with two jointed arms and claws
// (the slam of the pack's animator, its impact event calling SlapSound) and
// two lazy tentacles; hidden until the player gets it.
GrabPack* BuildGrabPack(engine::Transform& backPoint);
// The target zone in front of the player (a trigger box on its own kinematic
// body, tagged "Scanner") with its marker on the floor; hidden until the
// player gets the pack.
Scanner* BuildScanner(engine::Transform& player);

}  // namespace game
