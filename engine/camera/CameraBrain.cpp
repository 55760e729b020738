#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Repeated switches during blends nest them; past this depth the oldest
// source is frozen into a still picture.
constexpr int kMaxBlendDepth = 4;

}  // namespace

// A blend from a source (a camera, or an earlier blend frozen at its weight
// with its cameras still moving) to the live camera.
struct CameraBrain::Blend {
    Ref<VirtualCamera> from;
    std::unique_ptr<Blend> nestedFrom;
    Ref<VirtualCamera> to;
    CameraBlendDefinition definition;
    float duration = 0;
    float timeInBlend = 0;
    // The sources' last states, kept for a camera destroyed mid-blend.
    CameraState lastFrom;
    CameraState lastTo;

    float Weight() const { return duration > 0 ? definition.Weight(timeInBlend / duration) : 1.0f; }
    // Frame times of 0.02 s add up to a hair under a round duration.
    bool IsComplete() const { return timeInBlend >= duration - 1e-5f; }

    CameraState Evaluate() {
        if (nestedFrom) {
            lastFrom = nestedFrom->Evaluate();
        } else if (VirtualCamera* camera = from.Get()) {
            lastFrom = camera->state();
        }
        if (VirtualCamera* camera = to.Get())
            lastTo = camera->state();
        return CameraState::Blend(lastFrom, lastTo, Weight());
    }

    int Depth() const { return nestedFrom ? 1 + nestedFrom->Depth() : 1; }

    bool Uses(const VirtualCamera& camera) const {
        return from.Get() == &camera || to.Get() == &camera || (nestedFrom && nestedFrom->Uses(camera));
    }

    // Turns the deepest source into a still picture of where it is now.
    void FreezeDeepestSource() {
        if (!nestedFrom)
            return;
        if (nestedFrom->nestedFrom) {
            nestedFrom->FreezeDeepestSource();
            return;
        }
        lastFrom = nestedFrom->Evaluate();
        nestedFrom.reset();
        from.Reset();
    }
};

float CameraBlendDefinition::Weight(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
        case CameraBlendStyle::Cut:
            return 1;
        case CameraBlendStyle::EaseInOut:
            return t * t * (3 - 2 * t);
        case CameraBlendStyle::Linear:
            return t;
    }
    return t;
}

CameraBrain::CameraBrain(World& world) : _world(world) {}
CameraBrain::~CameraBrain() = default;

void CameraBrain::SetOutputCamera(Camera* camera) {
    _output = Ref<Camera>(camera);
    _outputSet = camera != nullptr;
}

Camera* CameraBrain::outputCamera() const {
    return _outputSet ? _output.Get() : Camera::main();
}

void CameraBrain::Add(VirtualCamera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end())
        _cameras.push_back(&camera);
    Activate(camera);
}

void CameraBrain::Remove(VirtualCamera& camera) {
    std::erase(_cameras, &camera);
}

void CameraBrain::Activate(VirtualCamera& camera) {
    camera._activationId = _nextActivation++;
    camera._activationPriority = camera.priority;
}

VirtualCamera* CameraBrain::TopCamera() const {
    VirtualCamera* top = nullptr;
    for (VirtualCamera* camera : _cameras) {
        if (!top || camera->priority > top->priority ||
            (camera->priority == top->priority && camera->activationId() > top->activationId())) {
            top = camera;
        }
    }
    return top;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return _live.Get();
}

bool CameraBrain::IsBlending() const {
    return _blend != nullptr;
}

float CameraBrain::BlendWeight() const {
    return _blend ? _blend->Weight() : 1.0f;
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    return _live.Get() == &camera || (_blend && _blend->Uses(camera));
}

void CameraBrain::ChangeLiveCamera(VirtualCamera* incoming) {
    VirtualCamera* outgoing = _live.Get();
    bool blends =
        incoming && outgoing && defaultBlend.style != CameraBlendStyle::Cut && defaultBlend.time > 0;
    if (!blends) {
        _blend.reset();
        _live = Ref<VirtualCamera>(incoming);
        return;
    }
    auto next = std::make_unique<Blend>();
    next->definition = defaultBlend;
    next->duration = defaultBlend.time;
    if (_blend) {
        // Backing out of a blend the way it came only takes back what it did.
        if (_blend->from.Get() == incoming && !_blend->nestedFrom && _blend->to.Get() == outgoing &&
            _blend->duration <= defaultBlend.time) {
            next->duration = _blend->timeInBlend;
        }
        next->lastFrom = _blend->Evaluate();
        next->nestedFrom = std::move(_blend);
        if (next->Depth() > kMaxBlendDepth)
            next->FreezeDeepestSource();
    } else {
        next->from = Ref<VirtualCamera>(outgoing);
        next->lastFrom = outgoing->state();
    }
    next->to = Ref<VirtualCamera>(incoming);
    next->lastTo = incoming->state();
    _blend = next->duration > 0 ? std::move(next) : nullptr;
    _live = Ref<VirtualCamera>(incoming);
}

void CameraBrain::AfterLateUpdate() {
    const TimeState& time = _world.time();
    float deltaTime = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;

    for (VirtualCamera* camera : _cameras) {
        if (camera->priority != camera->_activationPriority)
            Activate(*camera);
    }
    // A camera's update may not enable or disable cameras; iterate a copy all the same.
    std::vector<VirtualCamera*> cameras = _cameras;
    for (VirtualCamera* camera : cameras)
        camera->UpdateCameraState(deltaTime);

    VirtualCamera* top = TopCamera();
    if (top != _live.Get())
        ChangeLiveCamera(top);

    if (_blend) {
        _blend->timeInBlend += deltaTime;
        _state = _blend->Evaluate();
        if (_blend->IsComplete())
            _blend.reset();
    } else if (VirtualCamera* live = _live.Get()) {
        _state = live->state();
    } else {
        return;  // nothing to show: the output camera keeps its pose
    }

    if (Camera* camera = outputCamera()) {
        camera->transform().SetPositionAndRotation(_state.position, _state.rotation);
        camera->fieldOfView = _state.fieldOfView;
    }
}

void CameraBrain::OnSceneUnload() {
    _blend.reset();
    _live.Reset();
}

}  // namespace engine
