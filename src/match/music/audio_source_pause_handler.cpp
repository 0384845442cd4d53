/*
 * Pauses a set of audio sources when the game pauses and later resumes those that it had paused
 * itself. Listening starts from both Start and OnEnable and stops in OnDisable. One flag per
 * source carries the result of the pause event over to the exit event.
 */
#include "core/context/qv_scene_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "match/game_manager.h"

namespace Quorvil {

/// Holds a level's own sounds while the game is paused.
class AudioSourcePauseHandler : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("Sources", _sources); }

private:
    void Start() override { Listen(); }
    /// A pooled creep lives on into other levels.
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }

    void Listen() {
        // Start and OnEnable can both lead here, so the old subscriptions go first; otherwise a
        // handler could be registered twice.
        StopListening();
        // Keeps the flags as long as the source list, which the pause handlers index in step.
        _wasPaused.assign(_sources.size(), false);
        // Resolved afresh, because the component may have woken in a different level with a
        // different manager.
        _game = QVSceneContext::Resolve<GameManager>();
        if (!_game) return;
        _game->PauseEnter.Subscribe(this, &AudioSourcePauseHandler::OnPauseEnter);
        _game->PauseExit.Subscribe(this, &AudioSourcePauseHandler::OnPauseExit);
    }

    void StopListening() {
        if (!_game) return;
        _game->PauseEnter.Unsubscribe(this);
        _game->PauseExit.Unsubscribe(this);
    }

    void OnPauseEnter() {
        for (std::size_t i = 0; i < _sources.size() && _sources[i]; ++i) {
            // A source that was already silent stays unmarked, so leaving the pause does not start
            // it.
            if (!_sources[i]->IsPlaying()) continue;
            _sources[i]->Pause();
            _wasPaused[i] = true;
        }
    }

    void OnPauseExit() {
        for (std::size_t i = 0; i < _sources.size() && _sources[i]; ++i) {
            if (_wasPaused[i]) _sources[i]->Resume();
            _wasPaused[i] = false;
        }
    }

    std::vector<Ref<AudioSource>> _sources;
    std::vector<bool> _wasPaused;
    Ref<GameManager> _game;
};

REGISTER_TYPE(AudioSourcePauseHandler);

}  // namespace Quorvil
