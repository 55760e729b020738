#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class World;

// Builds a scene's objects.
using SceneFactory = std::function<void(World&)>;

struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// A scene load in progress. progress climbs to 0.9 while the scene "loads",
// stops there while activation is held, and reaches 1 with isDone once the
// scene is active.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Signal<> completed;

private:
    friend class SceneManager;
    int _buildIndex = -1;
    int _framesLoaded = 0;
};

// Scenes by build index, each built by a registered factory. A load destroys
// every object that is not persistent, then builds the new scene at the end
// of the frame (step 9).
class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    // Frames a load takes before reaching 0.9: long enough for a loading bar to move.
    static constexpr int kLoadFrames = 12;

    void Register(int buildIndex, std::string name, SceneFactory factory);
    bool IsRegistered(int buildIndex) const;
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    int IndexOf(const std::string& name) const;

    // Activates at the end of this frame. Unknown index: an error, nothing happens.
    void LoadScene(int buildIndex);
    // Queued: loads one after another; a held activation stalls the queue.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    Scene GetActiveScene() const { return _active; }

    // After a scene has been built and its objects awoken.
    Signal<Scene> sceneLoaded;

    // The world calls this at step 9 of each frame.
    void ProcessEndOfFrame();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneFactory factory;
    };
    const Entry* Find(int buildIndex) const;
    void Activate(const Entry& entry);

    World& _world;
    std::vector<Entry> _scenes;
    Scene _active;
    int _pendingSync = -1;
    std::vector<std::shared_ptr<AsyncOperation>> _queue;
};

}  // namespace engine
