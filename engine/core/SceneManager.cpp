/*
 * Switches scenes at the end of a frame. LoadScene and LoadSceneAsync only record a request for a
 * registered build index; ProcessEndOfFrame carries it out, the direct load first and then one
 * step of the queue. Both paths end in Activate, which clears the world, runs the factory and
 * announces the scene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Registering a build index again replaces its entry in place, so indices stay unique and Find has
// one answer.
void SceneManager::Register(int buildIndex, std::string name, SceneFactory factory) {
    auto existing = std::find_if(_scenes.begin(), _scenes.end(),
                                 [buildIndex](const Entry& entry) { return entry.buildIndex == buildIndex; });
    if (existing != _scenes.end()) {
        *existing = Entry{buildIndex, std::move(name), std::move(factory)};
        return;
    }
    _scenes.push_back(Entry{buildIndex, std::move(name), std::move(factory)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return Find(buildIndex) != nullptr;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (const Entry& entry : _scenes) {
        if (entry.name == name)
            return entry.buildIndex;
    }
    return -1;
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& entry : _scenes) {
        if (entry.buildIndex == buildIndex)
            return &entry;
    }
    return nullptr;
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not "
                   "been added to the build settings");
        return;
    }
    // There is one slot, so the last LoadScene of a frame wins.
    _pendingSync = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Find(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not "
                   "been added to the build settings");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->_buildIndex = buildIndex;
    _queue.push_back(operation);
    return operation;
}

void SceneManager::ProcessEndOfFrame() {
    if (_pendingSync >= 0) {
        int index = _pendingSync;
        // Cleared before activation, so that a LoadScene made by the factory or a sceneLoaded
        // listener is kept for the next frame.
        _pendingSync = -1;
        Activate(*Find(index));
    }
    if (_queue.empty())
        return;
    // Only the head of the queue loads; a held activation stalls the rest.
    std::shared_ptr<AsyncOperation> head = _queue.front();
    // Each call adds 0.075 and the twelfth reaches 0.9; activation comes on the thirteenth at the
    // earliest.
    if (head->_framesLoaded < kLoadFrames) {
        head->_framesLoaded += 1;
        head->progress = 0.9f * static_cast<float>(head->_framesLoaded) / kLoadFrames;
        return;
    }
    head->progress = 0.9f;
    if (!head->allowSceneActivation)
        return;
    // Removed before activation, when the factory and listeners may queue more loads; head keeps
    // the operation alive meanwhile.
    _queue.erase(_queue.begin());
    Activate(*Find(head->_buildIndex));
    head->progress = 1.0f;
    head->isDone = true;
    head->completed.Dispatch();
}

void SceneManager::Activate(const Entry& entry) {
    _world.DestroyAllForSceneLoad();
    // Set before the factory runs, so code called from there already sees the new scene as active.
    _active = Scene{entry.buildIndex, entry.name};
    {
        World::BuildScope scope(_world);
        if (entry.factory)
            entry.factory(_world);
    }
    sceneLoaded.Dispatch(_active);
}

}  // namespace engine
