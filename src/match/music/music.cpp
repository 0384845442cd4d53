/*
 * Ties the events of the match to its sound. Start prepares the announcer, the damage effect and
 * both playlists, then subscribes and enters build mode by hand. From there a change of mode
 * cross-fades between the playlists, which Update moves along, while other events play a cue or an
 * announcer line. Pausing acts on the playlist of the current mode, and OnDestroy ends the effect
 * and gives the playlists' sources back.
 */
#include "match/music/music.h"

#include "combat/creeps/creep_unit.h"
#include "core/audio/channel.h"
#include "core/audio/music_container.h"
#include "core/context/qv_scene_context.h"
#include "core/events/events.h"
#include "engine/assets/fields.h"
#include "match/game_manager.h"
#include "match/gun/ship_controller.h"

namespace Quorvil {
namespace {

constexpr float AnnouncerRange = 20;
/// Seconds of real time for which the sound of a hit rings out clearly.
constexpr float MuffleDelay = 0.3f;

// The shares of the base's health below which the announcer speaks up.
constexpr float CriticalHealth = 0.3f;
constexpr float HeavyDamageHealth = 0.5f;
constexpr float MinorDamageHealth = 0.8f;

}  // namespace

REGISTER_TYPE(Music);

void Music::Describe(Fields& fields) {
    fields.Optional("FadeDuration", _fadeDuration).Positive();
}

void Music::Start() {
    _gameManager = QVSceneContext::Resolve<GameManager>();
    _music = &MusicContainer::Instance();

    _announcerSource = &Object().Add<AudioSource>();
    _announcerSource->MinDistance = _announcerSource->MaxDistance = AnnouncerRange;
    _announcerSource->Group = _music->Voice;

    // The level works on its own copy, so the effect's running state is not kept in the
    // container's object.
    _receiveDamage = Assets::Copy(*_music->ReceiveDamageEffect);
    _receiveDamage->Setup(_music->Mixer);

    Channel& channel = QVAudio::Instance->GetChannel(QVAudio::Channels::Music);
    _fight.Open(_music->FightMusic, channel);
    // Must be set before Open, which already chooses a track and would log it.
    _build.LogsTracks = true;
    _build.Open(_music->BuildMusic, channel);

    ListenToEvents();
    ListenToLevel();
    // Called directly to start the building music without waiting for an event. It needs the
    // damage effect and both open playlists, so it comes last.
    OnEnterBuildMode();
}

void Music::Update() {
    Tick();
    _fight.Advance();
    _build.Advance();
}

void Music::OnDestroy() {
    // The mixer outlives the level.
    ForceCleanEffects();
    // The sources are on loan from the music channel and go back to it here.
    _fight.Close();
    _build.Close();
}

void Music::ListenToEvents() {
    Events::Subscribe<EnterFightMode>(this, &Music::OnEnterFightMode);
    Events::Subscribe<EnterBuildMode>(this, &Music::OnEnterBuildMode);
    Events::Subscribe<TowerBuilding>(this, [this] { Announce(_music->Building); });
    Events::Subscribe<TowerSold>(this, [this] { Announce(_music->Sold); });
    Events::Subscribe<TowerUpgrading>(this, [this] { QVAudio::PlaySfx(_music->Upgrading); });
    Events::Subscribe<InsufficientFunds>(this, [this] {
        QVAudio::PlaySfx(_music->InsufficientFunds);
        QVAudio::PlaySfx(_music->ErrorSound);
    });
    // The event type is deduced from the handler's parameter. Handlers that take nothing, such as
    // OnEnterFightMode, need it spelled out.
    Events::Subscribe(this, &Music::OnCreepReached);
    Events::Subscribe(this, &Music::OnReceivedDamage);
}

void Music::ListenToLevel() {
    _gameManager->PauseEnter.Subscribe(this, [this] {
        // Null in any state other than building or fighting, where there is no playlist to hold.
        if (Playlist* playlist = PlaylistOfState()) playlist->Pause();
    });
    _gameManager->PauseExit.Subscribe(this, [this] {
        if (Playlist* playlist = PlaylistOfState()) playlist->Resume();
    });
    _gameManager->MissionComplete.Subscribe(
        this, [this] { OnMissionEnd(_music->MissionComplete, _music->MissionCompleteSFX); });
    _gameManager->MissionFailed.Subscribe(this,
                                          [this] { OnMissionEnd(_music->MissionFailed, _music->MissionFailedSFX); });

    // A scene may have no ship, in which case the overheat cues are simply not hooked up.
    if (auto* ship = QVSceneContext::Resolve<ShipController>()) {
        ship->Overheat.Subscribe(
            this, [this](bool hot) { QVAudio::PlaySfx(hot ? _music->Overheat : _music->OverheatFinished); });
    }
}

void Music::ForceCleanEffects() {
    // The effect does not exist until Start has run, and destruction may come before that.
    if (_receiveDamage) _receiveDamage->ForceEnd();
}

void Music::RandomizeTrack() {
    // Passing false swaps the track and leaves the playlist stopped, until PlayOrResume or a
    // choice with true sets it going.
    RandomizeFightMusic(false);
    RandomizeBuildMusic(false);
}

void Music::OnEnterFightMode() {
    // Both mode changes reset the effect, so a hit's muffling is not carried into the next phase.
    _receiveDamage->Reset();
    QVAudio::PlaySfx(_music->PrepareForWave);
    QVAudio::PlaySfx(_music->WaveStarted);
    ToFighting();
}

void Music::OnEnterBuildMode() {
    _receiveDamage->Reset();
    ToBuilding();
}

Playlist* Music::PlaylistOfState() {
    const GameState state = _gameManager->CurrentMode.Value();
    if (state == GameState::Building) return &_build;
    return state == GameState::Fighting ? &_fight : nullptr;
}

void Music::OnMissionEnd(const AudioWithVolume& line, const AudioWithVolume& jingle) {
    Announce(line);
    ForceCleanEffects();
    QVAudio::PlaySfx(jingle);
}

void Music::OnCreepReached(const CreepReached& arrival) {
    // Hacking creeps get neither the damage sound nor the muffling.
    if (arrival.Creep->Id == CreepUnit::HackingId) return;
    QVAudio::PlaySfx(_music->DamageSound);
    // The muffling waits until the hit has been heard, and the delay is measured in real time, so
    // game speed does not stretch it.
    Timers::AfterReal(this, MuffleDelay, [this] { _receiveDamage->Start(); });
}

void Music::OnReceivedDamage(const ReceivedDamage& hit) {
    // Both sides are converted first, because dividing whole numbers would turn 75 of 100 into 0
    // rather than 0.75.
    const float health = static_cast<float>(hit.CurrentHealth) / static_cast<float>(_gameManager->StartHp);
    // The flag is touched only once the threshold is passed, and exchange returns its old value,
    // so a line is spoken the first time and skipped afterwards. At a share of 0.75 the test holds
    // for the minor line alone.
    const auto warnOnce = [&](float threshold, bool& played, const AudioWithVolume& line) {
        if (health < threshold && !std::exchange(played, true)) Announce(line);
    };
    warnOnce(CriticalHealth, _playedCriticalDamage, _music->CriticalDamage);
    warnOnce(HeavyDamageHealth, _playedHeavyDamage, _music->HeavyDamage);
    warnOnce(MinorDamageHealth, _playedMinorDamage, _music->MinorDamage);
}

void Music::Announce(const AudioWithVolume& line) {
    // All announcer lines share this one source, so setting a clip replaces the previous line.
    _announcerSource->SetClip(line.Clip());
    _announcerSource->Play();
}

void Music::CrossFadeTo(Playlist& rising, Playlist& falling) {
    // Without this, two routines would set the loudness of the same playlists in turn.
    _crossFade.Stop();
    _crossFade = Run(CrossFade(&rising, &falling));
}

Routine Music::CrossFade(Playlist* rising, Playlist* falling) {
    rising->PlayOrResume();
    // Counts in real time, so the fade keeps its length at any game speed. With a fade of 2
    // seconds, a frame of 0.02 seconds adds 0.01, which makes about 100 steps. The duration must
    // be positive, as Describe demands.
    for (float progress = 0; progress < 1; progress += Time::RealDelta() / _fadeDuration) {
        rising->SetLoudness(progress);
        falling->SetLoudness(1 - progress);
        co_await NextFrame();
    }
    // The loop ends before progress is applied at 1, so the final values are set here. The silent
    // playlist is then paused rather than closed, which lets it go on from the same place later.
    rising->SetLoudness(1);
    falling->SetLoudness(0);
    falling->Pause();
}

}  // namespace Quorvil
