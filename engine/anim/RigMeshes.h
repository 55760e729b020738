#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class CharacterRig;
class GameObject;
class Material;

// Puts one drawn solid on every bone of the rig: a child object of the bone,
// named prefix + the bone's name, at the part's centre, with a MeshRenderer
// of a rounded box or a capsule of the part's size and the given material
// (shared by all). This is the plain body a skin starts from; a skin adds its
// own pieces (hats, faces) under the rig's attachment points. Returns the
// objects in bone order, for a skin to show, hide or recolour together.
std::vector<GameObject*> BuildPartMeshes(const CharacterRig& rig, std::shared_ptr<Material> material,
                                         const std::string& prefix = "Mesh ");

}  // namespace engine
