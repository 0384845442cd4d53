/*
 * Plays one main clip and overlapping one-shots by the clock, whether or not they have a voice.
 * Each playback stores a position and the real time it was taken at, from which the present
 * position follows. Playing and resuming only set this up; the audio system's mixing event then
 * calls `Mix`, which drops what has ended and adjusts or starts voices for the rest. Anything that
 * changes the pitch or looping must store the position reached first.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8;
/// A sound below this gain does not ask for a voice.
constexpr float AudibleGain = 1e-4f;

double RealNow() {
    return Time::Precise(TimeKind::Real);
}

// Falls in a straight line from 1 at `near` to 0 at `far`: with 1 and 5, a distance of 2 gives
// 0.75. If `far` is not beyond `near`, the sound cuts off at `near` and nothing is divided by
// zero.
float Rolloff(float distance, float near, float far) {
    if (distance <= near) return 1;
    return distance < far ? InverseLerp(far, near, distance) : 0;
}

}  // namespace

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields.Optional("Clip", _clip);
    fields.Optional("Group", Group);
    fields.Optional("Volume", Volume).Range(0, 1);
    fields.Optional("Pitch", _pitch).Range(LowestPitch, HighestPitch);
    fields.Optional("Loop", _loop);
    fields.Optional("SpatialBlend", SpatialBlend).Range(0, 1);
    fields.Optional("MinDistance", MinDistance).NotNegative();
    fields.Optional("MaxDistance", MaxDistance).NotNegative();
    fields.Optional("PlayOnAwake", PlayOnAwake);
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // The old voice has to be stopped as well, or `Mix` would merely adjust it and the sound would
    // run on from where it was.
    if (_state != State::Stopped) Rewind();
    JoinSystem();
    _state = State::Playing;
    _main.Clip = _clip;
    _main.Anchor = RealNow();
}

void AudioSource::Stop() {
    Rewind();
    for (Playback& shot : _oneShots) Silence(shot);
    _oneShots.clear();
}

void AudioSource::Pause() {
    // A clip that has reached its end is stopped by this and not paused, so the state is tested
    // afterwards. One-shots play on.
    Settle();
    if (_state != State::Playing) return;
    _state = State::Paused;
    Silence(_main);
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    // A new anchor keeps the time spent paused from counting.
    _main.Anchor = RealNow();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    JoinSystem();
    DropFinishedOneShots();
    _oneShots.push_back({.Clip = clip, .Anchor = RealNow(), .VolumeScale = volumeScale});
}

void AudioSource::ResetToDefaults() {
    Stop();
    _clip = nullptr;
    _pitch = 1;
    _loop = false;
    Group = nullptr;
    Volume = 1;
    SpatialBlend = 0;
    MinDistance = DefaultMinDistance;
    MaxDistance = DefaultMaxDistance;
    PlayOnAwake = false;
}

bool AudioSource::IsPlaying() const {
    // Turns false as soon as the clip's length is reached, even before `Mix` has updated the
    // state.
    return _state == State::Playing && (_loop || PositionOf(_main) < _clip->Length());
}

float AudioSource::PlaybackTime() const {
    if (_state != State::Playing) return _main.Position;
    // A looping 3-second clip at position 7 reads 1. One that has ended reads 0.
    return IsPlaying() ? std::fmod(PositionOf(_main), _clip->Length()) : 0;
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == _clip) return;
    Rewind();
    _clip = clip;
}

void AudioSource::SetPitch(float pitch) {
    // The pitch multiplies all the time since the anchor. Two seconds at pitch 1 must still count
    // as 2 after a change to pitch 2, not as 4.
    Settle();
    for (Playback& shot : _oneShots) Reanchor(shot);
    // Zero, negative and NaN pitches all fail the comparison and become the lowest, so positions
    // never run backwards.
    _pitch = pitch > LowestPitch ? std::min(pitch, HighestPitch) : LowestPitch;
}

void AudioSource::SetLoop(bool loop) {
    // If looping ends at position 7 of a 3-second clip, the stored position is 1 and the present
    // round is played out. A clip that has already ended is stopped, so looping does not revive
    // it.
    Settle();
    _loop = loop;
}

float AudioSource::PositionOf(const Playback& playback) const {
    // The times are subtracted as doubles and only the small difference is narrowed, which keeps
    // it exact late in a long run.
    return playback.Position + static_cast<float>(RealNow() - playback.Anchor) * _pitch;
}

void AudioSource::Reanchor(Playback& playback) const {
    playback.Position = PositionOf(playback);
    playback.Anchor = RealNow();
}

/// Stores what the clock has done so far, so that a change of the settings acts only from now on.
void AudioSource::Settle() {
    if (_state != State::Playing) return;
    if (!IsPlaying()) return Rewind();
    _main.Position = PlaybackTime();
    _main.Anchor = RealNow();
}

void AudioSource::Rewind() {
    Silence(_main);
    _main.Position = 0;
    _state = State::Stopped;
}

void AudioSource::DropFinishedOneShots() {
    const auto finished = [this](const Playback& shot) { return PositionOf(shot) >= shot.Clip->Length(); };
    for (Playback& shot : _oneShots) {
        // Erasing a playback loses its voice id, so the voice must be stopped first.
        if (finished(shot)) Silence(shot);
    }
    std::erase_if(_oneShots, finished);
}

void AudioSource::JoinSystem() {
    // The guard keeps a second play from subscribing again, which would mix the source twice.
    if (_system) return;
    _system = &World::Get<AudioSystem>();
    _system->_mixing.Subscribe(this, &AudioSource::Mix);
    _system->_outputChanged.Subscribe(this, &AudioSource::ForgetVoices);
}

void AudioSource::Silence(Playback& playback) {
    // Voices are handed out in `Mix`, which the system calls only after the source has joined, so
    // `_system` is set wherever there is a voice.
    if (playback.Voice != NoVoice) _system->_output->Stop(playback.Voice);
    playback.Voice = NoVoice;
}

// Ids from the previous output mean nothing to the new one, so they are dropped without a stop.
// The next `Mix` starts new voices at the positions the clock has reached.
void AudioSource::ForgetVoices() {
    _main.Voice = NoVoice;
    for (Playback& shot : _oneShots) shot.Voice = NoVoice;
}

void AudioSource::Mix(AudioOutput& output, const SceneObject* ears) {
    if (_state == State::Playing && !IsPlaying()) Rewind();
    DropFinishedOneShots();
    if (_state != State::Playing && _oneShots.empty()) return;

    VoiceMix mix = MixFor(ears);
    for (Playback& shot : _oneShots) shot.Sound(output, PositionOf(shot), mix);
    // Set after the one-shots have had their copies, so that they play once even while the main
    // clip loops.
    mix.Loop = _loop;
    if (_state == State::Playing) _main.Sound(output, PlaybackTime(), mix);
}

VoiceMix AudioSource::MixFor(const SceneObject* ears) const {
    VoiceMix mix{.Gain = Clamp01(Volume), .Pitch = _pitch};
    if (Group) {
        mix.Gain *= Group->Gain();
        mix.Cutoff = Group->Cutoff();
    }
    if (ears && SpatialBlend > 0) {
        const Vec3 offset = Position() - ears->Position();
        mix.SpatialBlend = Clamp01(SpatialBlend);
        // The blend decides how much distance counts: a rolloff of 0.2 at blend 0.5 multiplies the
        // gain by 0.6.
        mix.Gain *= Lerp(1.0f, Rolloff(Length(offset), MinDistance, MaxDistance), mix.SpatialBlend);
        // The conjugate undoes the listener's rotation, turning the world offset into the
        // listener's space.
        mix.Direction = glm::conjugate(ears->Rotation()) * Normalized(offset);
    }
    return mix;
}

void AudioSource::Playback::Sound(AudioOutput& output, float position, VoiceMix mix) {
    mix.Gain *= VolumeScale;
    // A stolen voice falls through and is asked for again at the present position. A voice still
    // held is kept however faint it gets, as the gain is tested only before a start.
    if (Voice != NoVoice && output.Adjust(Voice, mix)) return;
    Voice = mix.Gain > AudibleGain ? output.Start(*Clip, position, mix) : NoVoice;
}

}  // namespace Engine
