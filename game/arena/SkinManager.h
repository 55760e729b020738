#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameBehaviour.h"
#include "game/core/GameData.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
struct Material;
}  // namespace engine

namespace game {

// The looks of one character and the animator that plays it. Each skin is a
// group of objects shown together; a change of skin hides the others and
// carries the animation state ("Speed", "RandomPose", "Dancing") over to the
// new group's animator. The person's own character follows the saved skin
// (and only the newest one follows later changes); every other character
// wears a random skin that is not the person's.
class SkinManager : public GameBehaviour {
public:
    // One skin's look.
    struct SkinGroup {
        Skin skin = Skin::Default;
        std::vector<engine::Ref<engine::GameObject>> objects;  // shown for this skin only
        engine::Ref<engine::Transform> hipTrans;               // the hip bone this group moves
        engine::Ref<engine::Animator> animator;                // the group's animation controller
        engine::Ref<engine::GameObject> crown;                 // shown from the third knock-out
        bool changeMaterial = false;
        std::vector<engine::Ref<engine::MeshRenderer>> renderers;  // take `material` when changeMaterial
        std::shared_ptr<engine::Material> material;
    };

    std::vector<SkinGroup> skinGroups;  // one per skin, in Skin order
    bool isPlayer = false;              // the person's character: follows the saved skin
    SkinGroup* currentSkinGroup = nullptr;
    engine::Signal<> OnSkinChange;  // after every skin change

    void Awake() override;

    // Shows the group of that skin (the last one with it, or the first group
    // when none has it) and carries the animation values over; with init the
    // values start at 0 instead. Dispatches OnSkinChange. Does nothing
    // without groups.
    void SetSkin(Skin skin, bool init);

    // The current group's animator, or null.
    engine::Animator* animator() const;
    // Shows or hides the current group's crown (no-op without one).
    void ShowCrown(bool visible);

private:
    void FollowSavedSkin();
    Skin SavedSkin();

    // The player character that follows OnChangeSkin now.
    static inline engine::Ref<SkinManager> _follower;
};

}  // namespace game
