/*
 * Surveys a run once undrawn to find its level starts and last knock-outs, then restarts it and
 * plays it for a viewer under speed, pause, seek and kill cam controls. Restart makes a fresh
 * session and Step advances it one frame; the survey, normal play and seeking all go through these
 * two. The kill cam is a seek plus an end frame, and while that end is set it overrides the chosen
 * speed and holds the camera close. Start has to succeed before frames are played, and Finish
 * yields the exit code.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/arena/Bot.h"
#include "game/arena/CameraJuice.h"
#include "game/arena/GameController.h"
#include "game/core/GameManager.h"

namespace app {

namespace {

// A run that never stops by itself is surveyed this far (half an hour).
constexpr std::int64_t kMaxSurveyFrames = 60 * 60 * 30;

// Reads, frame by frame, where the levels start and where their knock-outs
// fall. It only looks: the run plays as it would unwatched.
class TimelineWatch {
public:
    explicit TimelineWatch(ReplayTimeline& timeline) : _timeline(timeline) {}
    ~TimelineWatch() {
        if (game::GameManager* manager = _manager.Get())
            manager->onLevelStarted.RemoveAllOf(this);
    }

    // Called after each surveyed frame, it compares the arena with what the previous call stored.
    // A new level is appended to both lists, so they stay the same length, with -1 standing until
    // a knock-out comes. Each later knock-out overwrites the entry: falls at frames 500 and 640
    // leave 640.
    void Look(std::int64_t frame) {
        game::GameManager* manager = game::GameManager::Existing();
        if (manager && manager != _manager.Get()) {
            _manager = manager;
            manager->onLevelStarted.Add(this, 0, [this] { _started = true; });
        }
        // The handler only sets a flag because it has no frame number; the start is entered here,
        // before the knock-out check writes to the last entry.
        if (_started) {
            _started = false;
            _timeline.levelStarts.push_back(frame);
            _timeline.lastKnockOuts.push_back(-1);
        }
        game::GameController* arena = game::GameController::Existing();
        const int bots = arena ? LiveBots(*arena) : 0;
        const game::MatchPhase phase = arena ? arena->phase() : game::MatchPhase::Built;
        // Bots leave the list also when a level is torn down: only a running match knocks out.
        const bool knockOut = arena && arena == _arena.Get() && _phase == game::MatchPhase::Running &&
                              (bots < _bots || phase == game::MatchPhase::Lost);
        if (knockOut && !_timeline.lastKnockOuts.empty())
            _timeline.lastKnockOuts.back() = frame;
        _arena = arena;
        _bots = bots;
        _phase = phase;
    }

private:
    static int LiveBots(game::GameController& arena) {
        const auto& bots = arena.GetBots();
        return static_cast<int>(
            std::count_if(bots.begin(), bots.end(), [](const auto& bot) { return bool(bot); }));
    }

    ReplayTimeline& _timeline;
    engine::Ref<game::GameManager> _manager;
    engine::Ref<game::GameController> _arena;
    game::MatchPhase _phase = game::MatchPhase::Built;
    int _bots = 0;
    bool _started = false;
};

}  // namespace

ReplayViewer::ReplayViewer(const AppOptions& options, PlatformMaker makePlatform)
    : _options(options), _makePlatform(std::move(makePlatform)) {}

ReplayViewer::~ReplayViewer() = default;

std::optional<int> ReplayViewer::Start() {
    if (!Restart())
        return _exitCode;
    {
        // The inner scope ends the watch, and with it its subscription, before Restart tears down
        // the surveyed run.
        TimelineWatch watch(_timeline);
        while (frame() < kMaxSurveyFrames && Step(false))
            watch.Look(frame());
        // The step that ends the run leaves the loop before its Look, so a knock-out in that last
        // frame is picked up here.
        watch.Look(frame());
    }
    _timeline.frames = frame();
    if (!Restart())
        return _exitCode;
    return std::nullopt;
}

bool ReplayViewer::Frame() {
    if (!_session || (_ended && _options.closeAtEnd))
        return false;
    int owed = 0;
    if (!_paused && !_ended) {
        // Fractions carry over between calls: at 0.25 three calls owe nothing and the fourth owes
        // one frame, while at 4 every call owes four.
        _owedFrames += speed();
        owed = static_cast<int>(std::floor(_owedFrames));
        _owedFrames -= static_cast<float>(owed);
    }
    bool drawn = false;
    // If the run ends on a step before the last owed one, drawn stays false and the picture is
    // redrawn below.
    for (int step = 1; step <= owed && !_ended; ++step) {
        drawn = step == owed;
        Step(drawn);
    }
    if (!drawn) {
        // Paused, slow or at the end: the same moment again, so that the controls answer.
        engine::World& world = _session->world();
        world.System<engine::RenderSystem>().SetPicturesWanted(true);
        if (_beforeDrawing)
            _beforeDrawing(world);
        world.Redraw();
    }
    return true;
}

int ReplayViewer::Finish() {
    if (_session) {
        _exitCode = _session->Finish();
        _session.reset();
    }
    return _exitCode;
}

void ReplayViewer::SetSpeedIndex(int index) {
    EndKillCam();
    _speedIndex = std::clamp(index, 0, static_cast<int>(kSpeeds.size()) - 1);
}

float ReplayViewer::speed() const {
    return inKillCam() ? kKillCamSpeed : kSpeeds[static_cast<std::size_t>(_speedIndex)];
}

// Going back costs a replay from frame 0: from 900 to 600 means a restart and 600 undrawn steps.
// Going forward only plays the difference.
bool ReplayViewer::SeekTo(std::int64_t target) {
    EndKillCam();
    _owedFrames = 0;
    if (!_session)
        return false;
    target = std::clamp<std::int64_t>(target, 0, std::max(_timeline.frames, frame()));
    if (target < frame() && !Restart())
        return false;
    while (frame() < target && !_ended)
        Step(false);
    return true;
}

// With starts at 10, 500 and 900, frame 600 gives current 1. Before the first start current is -1,
// so the backward search begins at level 0.
int ReplayViewer::KillCamLevel() const {
    const auto& starts = _timeline.levelStarts;
    const auto& knockOuts = _timeline.lastKnockOuts;
    // The level being watched, or the last one before it with a knock-out, or the first after it.
    const int current =
        static_cast<int>(std::upper_bound(starts.begin(), starts.end(), frame()) - starts.begin()) - 1;
    for (int level = std::max(current, 0); level >= 0; --level) {
        if (level < static_cast<int>(knockOuts.size()) && knockOuts[static_cast<std::size_t>(level)] >= 0)
            return level;
    }
    for (int level = current + 1; level < static_cast<int>(knockOuts.size()); ++level) {
        if (knockOuts[static_cast<std::size_t>(level)] >= 0)
            return level;
    }
    return -1;
}

bool ReplayViewer::WatchKillCam() {
    const int level = KillCamLevel();
    if (level < 0)
        return false;
    const std::int64_t knockOut = _timeline.lastKnockOuts[static_cast<std::size_t>(level)];
    // A knock-out at 1000 is watched from 880 to 1060; one at 450 in a level begun at 400 starts
    // at 400, never in the level before.
    const std::int64_t from =
        std::max(_timeline.levelStarts[static_cast<std::size_t>(level)], knockOut - kKillCamLeadFrames);
    if (!SeekTo(from))
        return false;
    // Set only after SeekTo, which clears any kill cam and would otherwise play its undrawn frames
    // with the camera held close.
    _killCamEnd = knockOut + kKillCamTailFrames;
    _paused = false;
    return true;
}

std::int64_t ReplayViewer::frame() const {
    return _session ? _session->framesPlayed() : 0;
}

// On failure no session is left and the exit code is kept for Finish, so callers must stop on
// false.
bool ReplayViewer::Restart() {
    if (_session) {
        _session->Finish();
        _session.reset();
    }
    // As a fresh process: the run starts exactly as the recorded one did.
    engine::ProcessState::ResetAll();
    _ended = false;
    _session = std::make_unique<GameSession>(_options, _makePlatform);
    if (auto exitCode = _session->Start()) {
        _exitCode = *exitCode;
        _session.reset();
        return false;
    }
    return true;
}

// Needs a live session. The picture and camera settings are made before the session's frame so
// that they apply to it.
bool ReplayViewer::Step(bool drawn) {
    engine::World& world = _session->world();
    auto& render = world.System<engine::RenderSystem>();
    render.SetPicturesWanted(drawn);
    // Frames played through fast are not shown.
    if (!drawn)
        render.HoldPicture(1);
    game::CameraJuice::HoldCloseIn(inKillCam());
    if (drawn && _beforeDrawing)
        _beforeDrawing(world);
    if (!_session->Frame())
        _ended = true;
    if (inKillCam() && frame() >= _killCamEnd)
        EndKillCam();
    return !_ended;
}

void ReplayViewer::EndKillCam() {
    if (_killCamEnd < 0)
        return;
    _killCamEnd = -1;
    // Released here as well as in Step, because a paused viewer redraws without stepping.
    if (_session)
        game::CameraJuice::HoldCloseIn(false);
}

}  // namespace app
