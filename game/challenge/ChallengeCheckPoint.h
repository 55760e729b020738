#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
struct Material;
}  // namespace engine

namespace game {

// A checkpoint gate on the course. The player reaches it by entering its
// trigger (tag "Checkpoint"); from then on a lost life puts the player back
// at its spawn point. A gate already reached ignores the player, so walking
// back to an earlier one never moves the respawn back. Every gate turns
// back to unvisited when the course is set up again.
class ChallengeCheckPoint : public GameBehaviour {
public:
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::MeshRenderer> rend;
    std::shared_ptr<engine::Material> checkpointMat;        // while unvisited
    std::shared_ptr<engine::Material> checkpointActiveMat;  // once reached
    engine::Ref<engine::ParticleSystem> activeFx;

    void Start() override;
    void OnDestroy() override;

    // Reached (the active look, its effect and the haptic) or unvisited.
    void SetActive(bool active);
    engine::Transform* SpawnPoint() const;
    bool IsActivated() const { return _isActivated; }

private:
    void OnInit();

    bool _isActivated = false;
    bool _listening = false;
};

}  // namespace game
