#pragma once

namespace engine {

class World;

// A sample scene that uses every drawing feature at the size of one arena
// frame: 25 platforms with sticker plates and pictures, 16 characters with
// blob shadows (two outlined, one flashing), scenery with a sticker board,
// confetti and a hit spark, and an interface on the screen and popup layers
// (rounded panels, horizontal and radial fills, outlined and shadowed text,
// an emoji). For the render benchmark, the renderer's tests and a visual check.
namespace RenderDemo {

// Builds the scene into the world (a camera tagged "MainCamera" included)
// and sets the environment's fog and sky. Textures come from the render
// system's backend, so install that first.
void Build(World& world);

}  // namespace RenderDemo

}  // namespace engine
