#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace game {

// The kill notice of the arena's play screen: on every knock-out the picture
// for that many kills slides in and fades out again.
class KillNotif : public GameBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>>
        killImages;                               // one per kill count; the last serves every higher count
    engine::Ref<engine::Transform> graphicTrans;  // the moving graphic
    engine::Ref<engine::Transform> startTrans;
    engine::Ref<engine::Transform> endTrans;

    // The notice that started first; kept once set.
    static inline engine::Ref<KillNotif> Instance;

    // Takes the group opacity control of its object and makes it transparent.
    void Start() override;

    // Shows the picture of killCount (clamped to the pictures there are; none
    // for 0 or less), fades the notice in over 0.3 s and out over 1.2 s, and
    // slides the graphic from startTrans to endTrans over 1 s. A new call
    // restarts both from the beginning.
    void SetKillNotif(int killCount);

private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace game
