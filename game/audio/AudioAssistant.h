#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/audio/MusicTracks.h"
#include "game/core/ConfigTypes.h"
#include "game/core/Singleton.h"
#include "game/core/TypeSound.h"

namespace game {

class SoundConfig;
struct Bgm;

// The game's one audio player: a music source and an effects source on its
// own object, kept across scene loads. Effects are asked for by TypeSound;
// the mix buffer keeps one effect from starting twice within three frames, so
// a burst of identical events sounds like one. Music is chosen by track name
// and changed with a cross-fade. Volumes follow the player's sound setting.
//
// The first player to wake becomes instance; a later one destroys its own
// object. Clips are the synthesised ones of SoundBank, named by SoundConfig.
class AudioAssistant : public Singleton<AudioAssistant> {
public:
    static inline engine::Ref<AudioAssistant> instance;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> sfx;
    SoundConfig* soundCfg = nullptr;  // ConfigManager's audio data, not owned
    // Effects started since the buffer was last emptied (process-wide).
    static inline std::vector<TypeSound> mixBuffer = [] {
        std::vector<TypeSound> buffer;
        buffer.reserve(32);
        return buffer;
    }();
    static inline float mixBufferClearDelay = 0.05f;
    // What the audio routines advance by each frame, whatever the frame's length.
    static inline float timeUnScaleDentaTime = 0.02f;
    std::string currentTrack;
    // Where the player is; the boot installs it. Once some music has been
    // asked for, the music follows it: each frame the track of the moment
    // (MusicTracks::For) cross-fades in when it is not the current one.
    // Empty: the music changes only when asked.
    static inline std::function<MusicTracks::Moment()> whereThePlayerIs;

    // Plays the effect once over whatever plays. None, or an effect already
    // in the mix buffer: nothing. Otherwise the effect joins the buffer (also
    // when no player exists yet) and plays when a player with a clip for it
    // exists.
    static void Shot(TypeSound typeSound);
    // Shot of a uniformly chosen element; nothing for an empty list.
    static void ShotRandom(std::span<const TypeSound> typeSounds);

    // Changes the music to a track of that name (a random one of several),
    // fading the current music out over delay seconds, waiting
    // delayStartFadeOut game seconds, then fading the new one in over delay.
    // An empty name changes nothing; an unknown one is logged and ignored.
    // A newer request cuts a fade still under way short.
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    // PlayMusic of a random track with delay 0.3 and no wait.
    void PlayRandomMusic();
    // Music down to 0.1 (never above what the sound setting allows).
    void FadeOutMusic();
    // Music back to musicVolume.
    void FadeInMusic();
    // Pauses / resumes the music.
    void Pause();
    void PlayAgain();
    // volumeBgm times the music slider when the sound setting is on, else 0.
    float musicVolume() const;
    // volumeSfx times the effects slider when the sound setting is on, else 0.
    float effectsVolume() const;
    // Applies the sound settings to both sources (musicVolume, effectsVolume).
    // Runs on every settings change.
    void UpdateSoundSetting();

    void Awake() override;
    // Holds the music and silences the effects while the game cannot be
    // heard as a phone would: the window without the focus, in the
    // background, or under a full-screen ad. The music goes on from where it
    // stopped. The pause menu keeps both. Then follows the player's moment.
    void Update() override;
    void OnDestroy() override;

private:
    void InitConstant();
    // Empties the mix buffer every mixBufferClearDelay / timeUnScaleDentaTime frames.
    engine::Routine ClearMixBuffer();
    void HoldWhileUnheard();
    // Changes to the moment's track when it differs from the current one.
    // Takes the first listed track of that name, drawing no random number, so
    // following the player leaves the game's random sequence as it was.
    void FollowThePlayer();
    // Tells the sound bank which tracks to keep: the one playing and the one
    // likely next after the moment.
    void HoldTracks(const MusicTracks::Moment& moment);
    // The first listed track of that name, or null.
    const Bgm* Listed(std::string_view name) const;
    // Cross-fades to the clip of bgm (see PlayMusic).
    void StartTrack(const Bgm& bgm, float delay, float delayStartFadeOut);
    engine::Routine CrossFade(engine::AudioClipPtr target, float delay, float delayStartFadeOut);
    // The synthesised clip named id; null (logged once per name) when there is none.
    static engine::AudioClipPtr ClipNamed(const AudioClipId& id);

    engine::RoutineHandle _crossFade;
    bool _heldByPause = false;
    std::string _heldPlaying;  // what HoldTracks last told the bank
    std::string _heldNext;
};

}  // namespace game
