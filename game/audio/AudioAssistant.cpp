/*
 * Plays one-shot effects and one looping music track, and keeps both in step with the saved
 * settings, the player's whereabouts and the pauses during which nothing may be heard. Awake
 * settles which player is the instance, fills in missing sources and starts the routine that
 * empties the mix buffer. Requests for music end in StartTrack, which lets one CrossFade run at a
 * time. Update first holds or releases the sources, then lets the moment from whereThePlayerIs
 * choose the track. Fades and the buffer window advance by a fixed step per frame, so they are
 * counted in frames rather than in real time.
 */
#include "game/audio/AudioAssistant.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/audio/SoundBank.h"
#include "game/core/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/SoundConfig.h"
#include "game/util/Utils.h"

namespace game {

namespace {

// Effects of one test must not hold back the same effect in the next.
[[maybe_unused]] const bool kMixBufferResets = engine::ProcessState::Register([] {
    AudioAssistant::mixBuffer.clear();
    AudioAssistant::whereThePlayerIs = nullptr;
});

// The saved settings; the defaults while no game manager exists.
SettingData Settings() {
    const GameManager* manager = Singleton<GameManager>::Existing();
    return manager ? manager->data.setting : SettingData{};
}

// The share of its own level a source plays at: 0 with the sound switch off, else its slider.
float Share(float slider) {
    const SettingData setting = Settings();
    // The switch wins over the slider. The clamp turns a stored 1.4 into 1, so a source is never
    // raised above its configured level.
    return setting.sound != 0 ? std::clamp(slider, 0.0f, 1.0f) : 0.0f;
}

// Seconds the old track takes to fade out when the music follows the player, and the new one to fade in.
constexpr float kFollowFade = 0.5f;

}  // namespace

engine::AudioClipPtr AudioAssistant::ClipNamed(const AudioClipId& id) {
    engine::AudioClipPtr clip = SoundBank::Shared().Find(id);
    static std::set<AudioClipId> reported;
    // The insert is reached only when the clip is missing, and its second is true only the first
    // time, so a name asked for repeatedly leaves one line in the log.
    if (!clip && reported.insert(id).second)
        engine::Log::Warning("AudioAssistant: no sound is named \"" + id + "\"");
    return clip;
}

void AudioAssistant::Awake() {
    InitConstant();
    // A duplicate has only requested its own destruction in InitConstant and is still running this
    // method, so it has to leave before it subscribes to the settings.
    if (instance.Get() != this)
        return;
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Instance()) {
        hub->OnUpdateSetting.Add(this, &AudioAssistant::UpdateSoundSetting);
    }
    // Until the first settings signal, a player with sound off must not hear a thing.
    UpdateSoundSetting();
}

void AudioAssistant::InitConstant() {
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    Singleton<AudioAssistant>::Awake();
    // A source assigned beforehand is kept with its own loop flag; only one created here is set to
    // loop.
    if (!music) {
        music = gameObject().AddComponent<engine::AudioSource>();
        music->loop = true;
    }
    if (!sfx)
        sfx = gameObject().AddComponent<engine::AudioSource>();
    // Every clip is synthesised at start-up, beside it, rather than on the first sound of play.
    SoundBank::BuildInBackground();
    ConfigManager* config = Singleton<ConfigManager>::Instance();
    soundCfg = config ? &config->audioCfg : nullptr;
    StartRoutine(ClearMixBuffer());
}

void AudioAssistant::OnDestroy() {
    if (EventGlobalManager* hub = Singleton<EventGlobalManager>::Existing()) {
        hub->OnUpdateSetting.Remove(this, &AudioAssistant::UpdateSoundSetting);
    }
}

engine::Routine AudioAssistant::ClearMixBuffer() {
    float counter = 0;
    while (true) {
        // The counter is tested at 0, 0.02, 0.04 and then 0.06 against a delay of 0.05, so the
        // buffer is emptied on every third frame. An effect started just before that may start
        // again right after it.
        if (counter >= mixBufferClearDelay) {
            mixBuffer.clear();
            counter = 0;
        }
        counter += timeUnScaleDentaTime;
        co_await engine::NextFrame{};
    }
}

void AudioAssistant::Shot(TypeSound typeSound) {
    if (typeSound == TypeSound::None)
        return;
    if (std::find(mixBuffer.begin(), mixBuffer.end(), typeSound) != mixBuffer.end())
        return;
    // Added before the player and the clip are looked up, so an effect that turns out to have no
    // clip is also tried only once per window.
    mixBuffer.push_back(typeSound);
    AudioAssistant* player = instance.Get();
    if (!player || !player->sfx || !player->soundCfg)
        return;
    const AudioClipId* id = player->soundCfg->GetAudio(typeSound);
    if (!id)
        return;
    if (engine::AudioClipPtr clip = ClipNamed(*id))
        player->sfx->PlayOneShot(clip);
}

void AudioAssistant::ShotRandom(std::span<const TypeSound> typeSounds) {
    if (typeSounds.empty())
        return;
    // The upper bound is exclusive: three effects give an index from 0 to 2. The shared generator
    // advances even when Shot then drops the effect.
    Shot(typeSounds[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(typeSounds.size())))]);
}

void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    if (trackName.empty())
        return;
    // Recorded before the checks below, so even an unknown name counts as music asked for and lets
    // FollowThePlayer start choosing tracks.
    currentTrack = trackName;
    if (!soundCfg)
        return;
    std::vector<const Bgm*> tracks;
    for (const Bgm& bgm : soundCfg->listBgm) {
        if (bgm.name == trackName)
            tracks.push_back(&bgm);
    }
    if (tracks.empty()) {
        engine::Log::Warning("AudioAssistant: no music track is named \"" + trackName + "\"");
        return;
    }
    StartTrack(*Utils::GetRandom(tracks), delay, delayStartFadeOut);
}

void AudioAssistant::StartTrack(const Bgm& bgm, float delay, float delayStartFadeOut) {
    // Looked up before the running fade is stopped, so a request without a clip leaves that fade
    // to finish undisturbed.
    engine::AudioClipPtr target = ClipNamed(bgm.track);
    if (!target || instance.Get() != this)
        return;
    // Two fades at once would fight over the volume.
    if (_crossFade)
        StopRoutine(_crossFade);
    _crossFade = StartRoutine(CrossFade(std::move(target), delay, delayStartFadeOut));
}

// The clip is taken by value because the routine outlives its caller and must own what it still
// needs after a wait. Other code runs during each co_await and may destroy the source, so music is
// tested again after every one.
engine::Routine AudioAssistant::CrossFade(engine::AudioClipPtr target, float delay, float delayStartFadeOut) {
    float countdown = delay;
    if (music && music->clip()) {
        while (countdown > 0) {
            music->SetVolume(countdown * musicVolume());
            countdown -= timeUnScaleDentaTime;
            co_await engine::NextFrame{};
            if (!music)
                co_return;
        }
    }
    if (!music)
        co_return;
    music->SetClip(target);
    co_await engine::WaitForSeconds{delayStartFadeOut};
    if (!music)
        co_return;
    countdown = 0;
    if (!music->isPlaying())
        music->Play();
    while (delay > countdown) {
        music->SetVolume(countdown * musicVolume());
        countdown += timeUnScaleDentaTime;
        co_await engine::NextFrame{};
        if (!music)
            co_return;
    }
    // Lands on the exact level whichever step the loop ended on. With a delay of 0 both loops are
    // skipped and this is the only volume set.
    music->SetVolume(musicVolume());
}

void AudioAssistant::PlayRandomMusic() {
    if (!soundCfg || soundCfg->listBgm.empty())
        return;
    PlayMusic(Utils::GetRandom(soundCfg->listBgm).name, 0.3f, 0);
}

void AudioAssistant::FadeOutMusic() {
    // A musicVolume of 0.4 drops to 0.1, while one of 0.05 stays there, so lowering the music can
    // never make it louder.
    if (music)
        music->SetVolume(std::min(0.1f, musicVolume()));
}

void AudioAssistant::FadeInMusic() {
    if (music)
        music->SetVolume(musicVolume());
}

void AudioAssistant::Update() {
    HoldWhileUnheard();
    FollowThePlayer();
}

void AudioAssistant::FollowThePlayer() {
    if (currentTrack.empty() || !whereThePlayerIs || !soundCfg || instance.Get() != this)
        return;
    const MusicTracks::Moment moment = whereThePlayerIs();
    // Done before the early return below, because the likely next track can change while the
    // current one stays the same.
    HoldTracks(moment);
    const std::string_view wanted = MusicTracks::For(moment);
    if (wanted.empty() || wanted == currentTrack)
        return;
    // Set first: a track missing from the configuration is reported once, not every frame.
    currentTrack = wanted;
    const Bgm* listed = Listed(wanted);
    if (!listed) {
        engine::Log::Warning("AudioAssistant: no music track is named \"" + currentTrack + "\"");
        return;
    }
    StartTrack(*listed, kFollowFade, 0);
}

// Runs every frame but calls the bank only when one of the two names differs from the last call.
// During a fade-out the source still carries the old clip, so that one stays held until CrossFade
// swaps it.
void AudioAssistant::HoldTracks(const MusicTracks::Moment& moment) {
    const std::string playing = music && music->clip() ? music->clip()->name() : std::string();
    const Bgm* next = Listed(MusicTracks::After(moment));
    const std::string nextTrack = next ? next->track : std::string();
    if (playing == _heldPlaying && nextTrack == _heldNext)
        return;
    _heldPlaying = playing;
    _heldNext = nextTrack;
    SoundBank::Shared().Hold(playing, nextTrack);
}

// Reads soundCfg without a test; callers must have checked it, as FollowThePlayer does. The result
// points into listBgm and is valid only while that list is unchanged.
const Bgm* AudioAssistant::Listed(std::string_view name) const {
    const auto listed = std::find_if(soundCfg->listBgm.begin(), soundCfg->listBgm.end(),
                                     [&](const Bgm& bgm) { return bgm.name == name; });
    return listed == soundCfg->listBgm.end() ? nullptr : &*listed;
}

void AudioAssistant::HoldWhileUnheard() {
    using engine::PauseReason;
    const engine::World& w = world();
    const bool hold = w.IsPausedFor(PauseReason::LostFocus) || w.IsPausedFor(PauseReason::Background) ||
                      w.IsPausedFor(PauseReason::FullscreenAd);
    // Acts on changes only, so Pause and PlayAgain are each called once per hold, even when a
    // second reason joins or replaces the first.
    if (hold == _heldByPause)
        return;
    _heldByPause = hold;
    hold ? Pause() : PlayAgain();
    // Effects go quiet with the music: a voice still ringing out is silenced
    // and nothing new is heard until the game is back.
    if (sfx)
        sfx->SetVolume(hold ? 0.0f : effectsVolume());
}

void AudioAssistant::Pause() {
    if (music)
        music->Pause();
}

void AudioAssistant::PlayAgain() {
    if (music)
        music->UnPause();
}

float AudioAssistant::musicVolume() const {
    return soundCfg ? soundCfg->volumeBgm * Share(Settings().musicVolume) : 0.0f;
}

float AudioAssistant::effectsVolume() const {
    return soundCfg ? soundCfg->volumeSfx * Share(Settings().effectsVolume) : 0.0f;
}

void AudioAssistant::UpdateSoundSetting() {
    // A settings change can arrive during a hold. Effects then stay at 0, and HoldWhileUnheard
    // applies the new level on release.
    if (sfx)
        sfx->SetVolume(_heldByPause ? 0.0f : effectsVolume());
    if (music)
        music->SetVolume(musicVolume());
}

}  // namespace game
