/*
 * Answers the dependency check through the main-thread queue, from a flag fixed at construction.
 */
#include "platform/services/LocalServiceApp.h"

namespace platform {

engine::ServiceTask<engine::DependencyStatus> LocalServiceApp::CheckAndFixDependenciesAsync() {
    engine::ServiceTask<engine::DependencyStatus> task;
    engine::MainThreadQueue::Post([this, task, alive = std::weak_ptr<int>(_lifetime)]() mutable {
        if (alive.expired())
            return;
        // Set before completing, so that code run by the completion can already get the handle
        // from DefaultInstance.
        _checked = true;
        task.Complete(_available ? engine::DependencyStatus::Available
                                 : engine::DependencyStatus::UnavailableDisabled);
    });
    return task;
}

}  // namespace platform
