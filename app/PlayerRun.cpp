#include "app/PlayerRun.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/FramePacer.h"
#include "app/GameApp.h"
#include "app/Platform.h"
#include "app/ReplayViewer.h"
#include "app/WindowDevice.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "game/replay/KillCamRequest.h"
#include "game/replay/RunRecording.h"

namespace app {

namespace {

// The player's options with the run so far to play again in dataDir.
AppOptions ReplayOf(const AppOptions& player, game::ReplayFile soFar, std::string dataDir) {
    AppOptions options = player;
    options.seed = soFar.seed;
    options.seedGiven = true;
    options.replayFile = "the kill cam's replay";
    options.replay = std::move(soFar);
    options.dataDir = std::move(dataDir);
    return options;
}

// A press, a key or the close button cuts the kill cam short; the window's
// events while it plays never reach the run.
bool KillCamCutShort() {
    bool cut = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
            event.type == SDL_FINGERDOWN)
            cut = true;
    }
    return cut;
}

}  // namespace

PlayerRun::PlayerRun(const AppOptions& options) : _options(options) {}

PlayerRun::~PlayerRun() {
    game::KillCamRequest::SetHandler(nullptr);
}

std::optional<int> PlayerRun::Start() {
    _session = std::make_unique<GameSession>(_options, MakerFor(false));
    if (auto exitCode = _session->Start())
        return exitCode;
    ListenForKillCam();
    return std::nullopt;
}

bool PlayerRun::Frame() {
    if (!_session)
        return false;
    const bool goesOn = _session->Frame();
    const bool asked = std::exchange(_killCamAsked, false);
    // A run that ended in the frame of the press has nothing to come back to.
    if (!asked || !goesOn)
        return goesOn;
    return WatchKillCam();
}

int PlayerRun::Finish() {
    game::KillCamRequest::SetHandler(nullptr);
    if (!_session)
        return _failed.value_or(kExitBadInput);
    const int exitCode = _session->Finish();
    _session.reset();
    return _failed.value_or(exitCode);
}

PlatformMaker PlayerRun::MakerFor(bool watched) {
    if (_options.headless)
        return nullptr;
    return [this, watched](engine::World& world, std::string& error) -> std::unique_ptr<Platform> {
        // Opened where a window run always opened it: after the content, with the platform.
        if (!_device)
            _device = WindowDevice::Open(_options, error);
        if (!_device)
            return nullptr;
        return watched ? MakeViewerPlatform(world, *_device) : MakeHostedWindowPlatform(world, *_device);
    };
}

void PlayerRun::ListenForKillCam() {
    // An input script (tests) could not go on where it was after the run came back.
    if (!_options.inputScriptFile.empty())
        return;
    game::KillCamRequest::SetHandler([this] { _killCamAsked = true; });
}

bool PlayerRun::WatchKillCam() {
    const game::RunRecording* recording = game::RunRecording::Current();
    if (!recording)
        return true;
    game::ReplayFile soFar = recording->SoFar();
    const std::int64_t pressedAt = _session->framesPlayed();
    const double pressedTime = _session->world().time().time;
    const std::string dataDir = ResolveDataDir(_options);
    const std::filesystem::path watchFolder = std::filesystem::path(dataDir) / GameSession::kKillCamFolder;
    game::KillCamRequest::SetHandler(nullptr);
    // What the run's shutdown writes (its quit, its save) the run that comes back writes again.
    _session->Finish();
    _session.reset();

    bool shown = false;
    {
        AppOptions watched = ReplayOf(_options, soFar, watchFolder.string());
        watched.recordFile.clear();
        watched.screenshots.clear();
        watched.frameStats = false;
        watched.printEvents = false;
        watched.closeAtEnd = false;
        ReplayViewer viewer(watched, MakerFor(true));
        const std::string title = _device ? SDL_GetWindowTitle(_device->window->handle()) : "";
        if (_device)
            _device->window->SetTitle("Knockabout kill cam");
        shown = !viewer.Start() && viewer.WatchKillCam();
        if (shown) {
            FramePacer pacer;
            constexpr int kFramesPerSecond = 60;
            while (viewer.inKillCam() && viewer.Frame()) {
                if (!_device)
                    continue;
                if (KillCamCutShort())
                    break;
                pacer.Wait(kFramesPerSecond);
            }
        }
        viewer.Finish();
        if (_device)
            _device->window->SetTitle(title);
    }
    std::error_code error;
    std::filesystem::remove_all(watchFolder, error);

    // Back to the moment of the press, as a fresh process would play it.
    engine::ProcessState::ResetAll();
    AppOptions resumed = ReplayOf(_options, std::move(soFar), dataDir);
    resumed.goLiveAfterReplay = true;
    std::erase_if(resumed.screenshots,
                  [pressedTime](const ScreenshotRequest& shot) { return shot.seconds <= pressedTime; });
    _session = std::make_unique<GameSession>(resumed, MakerFor(false));
    if (auto exitCode = _session->Start()) {
        _failed = *exitCode;
        _session.reset();
        return false;
    }
    auto& render = _session->world().System<engine::RenderSystem>();
    while (_session->framesPlayed() < pressedAt) {
        render.SetPicturesWanted(false);
        render.HoldPicture(1);
        if (!_session->Frame())
            return false;
    }
    render.SetPicturesWanted(true);
    if (shown)
        ++_killCamsWatched;
    ListenForKillCam();
    return true;
}

}  // namespace app
