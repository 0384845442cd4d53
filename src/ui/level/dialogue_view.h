#pragma once

#include <vector>

#include "core/audio/audio_with_volume.h"
#include "core/localization/localized_string.h"
#include "ui/level/game_view.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Quorvil {

class Dialogue;
class DialoguePhrasePresenter;
class GameManager;
struct DialogueEntry;

/// Types voiced text: the phrases of a story dialogue on alternating sides, or the tutorial's texts on the left.
class DialogueView : public GameView {
public:
    void Describe(Fields& fields) override;

    /// The game is in its dialogue state until the last phrase has ended. The view stays shown afterwards.
    void StartDialogue(Dialogue* dialogue);
    /// Nothing while no story dialogue plays.
    Dialogue* CurrentDialogue() const { return _currentDialogue; }
    void Skip() { _skip = true; }
    void SkipClick();
    void SkipAll();

    /// Types the texts in turn and holds each for its timing, in seconds of game time. They replace any that are
    /// running. Without a clip the voice goes on with what it is playing.
    void SetText(std::vector<LocalizedString> texts, std::vector<float> timings, const AudioWithVolume& clip = {});
    void PlayClip(const AudioWithVolume& clip);
    /// Hides the view at once and ends the voice and the texts.
    void Stop();
    void SetCharacter(Sprite* icon, std::string_view characterName);
    void PrepareForTimeline() { ShowOnly(LeftPhrase); }

    Ref<DialoguePhrasePresenter> LeftPhrase;
    Ref<DialoguePhrasePresenter> RightPhrase;
    Ref<Button> SkipButton;
    Ref<Engine::CanvasGroup> Root;  ///< Faded for each phrase.
    float FadeDuration = 0.3f;
    /// The texts of `SetText` are running.
    bool PlayingDialogue = false;

private:
    void Initialize() override;
    void Update() override;
    void OnBack() override { Skip(); }
    void OnDisable() override;
    void OnPause();
    void OnResume();
    void OnFocus(bool focused);
    void OnLanguageChanged();

    void ShowOnly(const DialoguePhrasePresenter* presenter);
    Routine PlayStory();
    void BeginPhrase(const DialogueEntry& entry, DialoguePhrasePresenter& presenter);
    Routine TypePhrase(std::string text, Ref<DialoguePhrasePresenter> presenter);
    void FinishStory();

    Routine PlayTexts();
    Routine TypeText(LocalizedString text, float secondsOnShow);
    void ShowTypedText();
    void StopTexts();

    Ref<GameManager> _game;
    Ref<AudioSource> _source;
    bool _wasPaused = false;   ///< The pause interrupted the voice.
    bool _wasPlaying = false;  ///< The loss of input focus did.

    Ref<Dialogue> _currentDialogue;
    RoutineHandle _story;
    RoutineHandle _phraseFade;
    bool _skip = false;
    bool _skipAll = false;

    std::vector<LocalizedString> _texts;
    std::vector<float> _timings;
    LocalizedString _typedText;
    int _currentChar = 0;  ///< How many of its characters have been typed,
    int _charCount = 0;    ///< and how many it has.
    RoutineHandle _textRoutine;
    RoutineHandle _letterRoutine;
};

}  // namespace Quorvil
