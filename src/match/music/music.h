/*
 * Lets other code steer the level's music directly as well as through events. The two cross-fades
 * share one handle, so asking for the other mode replaces a fade in progress. Ticking, fading,
 * randomizing and reading the sources all rely on what Start sets up, so none of them may be
 * called before it.
 */
#pragma once

#include <memory>

#include "core/audio/receive_damage.h"
#include "match/music/playlist.h"

namespace Quorvil {

class GameManager;
class MusicContainer;
struct CreepReached;
struct ReceivedDamage;

/// A level's sound director: one playlist for building and one for fighting, the announcer, and the cues of the match.
class Music : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends the muffling after a hit on the base.
    void ForceCleanEffects();
    void Tick() { _receiveDamage->Update(); }

    void ToBuilding() { CrossFadeTo(_build, _fight); }
    void ToFighting() { CrossFadeTo(_fight, _build); }
    // Freezes a fade where it stands: both playlists keep the loudness they had at that moment.
    void ExitScene() { _crossFade.Stop(); }

    void RandomizeFightMusic(bool play) { _fight.ChooseNext(play); }
    void RandomizeBuildMusic(bool play) { _build.ChooseNext(play); }
    void RandomizeTrack();

    // Choosing a track returns the old source and takes another, so do not hold on to this
    // reference.
    const AudioSource& BuildSource() const { return _build.Source(); }
    const AudioSource& FightSource() const { return _fight.Source(); }
    const AudioSource& AnnouncerSource() const { return *_announcerSource; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ListenToEvents();
    void ListenToLevel();
    void OnEnterFightMode();
    void OnEnterBuildMode();
    Playlist* PlaylistOfState();
    void OnMissionEnd(const AudioWithVolume& line, const AudioWithVolume& jingle);
    void OnCreepReached(const CreepReached& arrival);
    void OnReceivedDamage(const ReceivedDamage& hit);

    void Announce(const AudioWithVolume& line);
    void CrossFadeTo(Playlist& rising, Playlist& falling);
    Routine CrossFade(Playlist* rising, Playlist* falling);

    float _fadeDuration = 2;  ///< Seconds of real time.

    Ref<GameManager> _gameManager;
    Ref<MusicContainer> _music;
    Ref<AudioSource> _announcerSource;
    // Created in Start, and empty until then.
    std::unique_ptr<ReceiveDamage> _receiveDamage;
    Playlist _build;
    Playlist _fight;
    // Kept so that the next fade, or leaving the scene, can stop this one.
    RoutineHandle _crossFade;
    // These three flags are not cleared again, so each warning is given at most once by this
    // component.
    bool _playedCriticalDamage = false;
    bool _playedHeavyDamage = false;
    bool _playedMinorDamage = false;
};

}  // namespace Quorvil
