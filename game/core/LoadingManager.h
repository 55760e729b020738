#pragma once

#include <functional>
#include <map>

#include "engine/core/Routine.h"
#include "game/core/GameTypes.h"
#include "game/core/Singleton.h"

namespace game {

// Loads a scene in the background behind the loading screen, holds the new
// scene back until the first app-open ad has had its chance (at most 6 s of
// frame time), then runs the action stored for that scene.
class LoadingManager : public Singleton<LoadingManager> {
public:
    // The scene last finished loading.
    SceneIndex currentScene = SceneIndex::Splash;

    // Stores action for type when given (or, with overrideNullAction, clears
    // it), resets the loading bar, dispatches OnStartLoadScene and starts the
    // load. The stored action survives: a later load of the same scene
    // without an action runs it again.
    void LoadScene(SceneIndex type, std::function<void()> action, bool overrideNullAction);

    // Seconds a loaded scene waits for the first app-open ad.
    static constexpr float kMaxWaitForOpenAd = 6.0f;

private:
    engine::Routine LoadRoutine(SceneIndex type);

    std::map<SceneIndex, std::function<void()>> _sceneLoadedSpecialAction;
};

}  // namespace game
