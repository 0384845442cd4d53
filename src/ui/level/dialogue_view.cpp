/*
 * Types text in step with one voice source, borrowed in Initialize and given back in OnDisable. A
 * story runs in PlayStory: BeginPhrase loads the voice and the speaker, TypePhrase then types
 * until the voice ends or a skip flag is set, and FinishStory hands the game over to building.
 * Tutorial texts run in PlayTexts, which starts TypeText for one text after another and moves on
 * by the timings, not by the voice. The flags for pause and lost focus keep a story phrase alive
 * while its voice is held.
 */
#include "ui/level/dialogue_view.h"

#include "core/audio/channel.h"
#include "core/audio/qv_audio.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/utf8.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/xr/xr.h"
#include "match/game_manager.h"
#include "ui/level/dialogue.h"
#include "ui/level/dialogue_phrase_presenter.h"
#include "ui/views/ui_extensions.h"

namespace Quorvil {

namespace {

constexpr float TypingShare = 0.0625f;  ///< Of a clip's length, for all of its letters.
constexpr float UnvoicedLetterSeconds = 0.05f;
constexpr float SkipAllDelay = 0.05f;
/// However low the frame rate, a phrase has been typed by this share of its clip.
constexpr float TypedByShare = 0.7f;
/// The same for a tutorial text, of its time on show. Smaller, since an instruction may need a second reading.
constexpr float TextTypedByShare = 0.5f;

// Outside VR this is false whatever the headset reports, so the routines that wait on it go
// straight on.
bool LacksFocus() {
    return !QVProjectContext::IsNonVREnabled() && !XR::HasInputFocus();
}

// An 8 second clip with 40 letters gives 8 / 40 * 0.0625 = 0.0125 seconds a letter. The test for
// letters also keeps an empty text from dividing by zero.
float LetterSeconds(const AudioClip* clip, int letters) {
    return clip && letters > 0 ? clip->Length() / static_cast<float>(letters) * TypingShare : UnvoicedLetterSeconds;
}

Channel& VoiceChannel() {
    return QVAudio::Instance->GetChannel(QVAudio::Channels::Voice);
}

}  // namespace

REGISTER_TYPE(DialogueView);

void DialogueView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("LeftPhrase", LeftPhrase);
    fields.Required("RightPhrase", RightPhrase);
    fields.Required("SkipButton", SkipButton);
    fields.Required("Root", Root);
    fields.Optional("FadeDuration", FadeDuration).NotNegative();
}

void DialogueView::Initialize() {
    _game = QVSceneContext::Resolve<GameManager>();
    _source = &VoiceChannel().Take();
    ShowOnly(nullptr);

    SkipButton->Clicked.Subscribe(this, [this] { _skipAll = true; });
    _game->PauseEnter.Subscribe(this, &DialogueView::OnPause);
    _game->PauseExit.Subscribe(this, &DialogueView::OnResume);
    LocalizationManager::LanguageChanged().Subscribe(this, &DialogueView::OnLanguageChanged);
    QVProjectContext::Current->VRFocus.Subscribe(this, &DialogueView::OnFocus);
}

void DialogueView::Update() {
    if (Input::WentDown(Key::Space)) Skip();
}

void DialogueView::OnDisable() {
    StopTexts();
    if (!_source) return;
    _source->Stop();
    // The audio service may already be gone at shutdown. Emptying the pointer in the same step
    // keeps a second disable from returning the source twice.
    if (QVAudio::Instance) VoiceChannel().Return(std::exchange(_source, nullptr));
    LocalizationManager::LanguageChanged().Unsubscribe(this);
}

void DialogueView::OnPause() {
    // If lost focus already holds the voice, it is not playing now, and its flag passes to the
    // pause. Regained focus then finds nothing to resume and leaves both the voice and the time
    // scale alone until the pause ends.
    _wasPaused = _source->IsPlaying() || std::exchange(_wasPlaying, false);
    _source->Pause();
}

void DialogueView::OnResume() {
    if (std::exchange(_wasPaused, false)) _source->Resume();
}

void DialogueView::OnFocus(bool focused) {
    if (!focused && _source && _source->IsPlaying()) {
        _wasPlaying = true;
        // Game time stops together with the voice, so waits counted in game time do not run ahead
        // of it.
        Time::SetScale(0);
        _source->Pause();
    } else if (focused && std::exchange(_wasPlaying, false)) {
        Time::SetScale(1);
        _source->Resume();
    }
}

// Null matches neither side and so hides both.
void DialogueView::ShowOnly(const DialoguePhrasePresenter* presenter) {
    LeftPhrase->Object().SetActive(presenter == LeftPhrase);
    RightPhrase->Object().SetActive(presenter == RightPhrase);
}

// The story.

void DialogueView::StartDialogue(Dialogue* dialogue) {
    _game->CurrentMode.SetAndNotify(GameState::Dialogue);
    _currentDialogue = dialogue;
    // Cleared before the routine starts, since a skip left from earlier would end the first phrase
    // at once.
    _skip = _skipAll = false;
    SkipButton->Object().SetActive(true);
    _story.Stop();
    _story = Run(PlayStory());
}

void DialogueView::SkipClick() {
    QVAudio::PlayClick();
    Skip();
}

void DialogueView::SkipAll() {
    QVAudio::PlayClick();
    _skipAll = true;
}

Routine DialogueView::PlayStory() {
    const auto fadePhrase = [this](float from, float to) {
        // A fade still running would go on writing the alpha of Root against the new one.
        _phraseFade.Stop();
        _phraseFade = UiExtentions::Fade(*Root, from, to, FadeDuration);
    };
    for (std::size_t i = 0; i < _currentDialogue->Entries.size(); ++i) {
        // Holds back the next voice clip until the player is there to hear it.
        co_await While([] { return LacksFocus(); });
        const DialogueEntry& entry = _currentDialogue->Entries[i];
        // Sides go by position and not by speaker: entries 0, 2 and 4 are on the left, 1 and 3 on
        // the right.
        const Ref<DialoguePhrasePresenter> presenter = i % 2 == 0 ? LeftPhrase : RightPhrase;
        BeginPhrase(entry, *presenter);
        fadePhrase(0, 1);
        co_await TypePhrase(entry.GetLocalizedText(), presenter);
        // Skipping everything leaves without the fade-out. If it is requested during a fade-out,
        // the next phrase still begins, but its typing loop ends at once and this test then breaks
        // off.
        if (_skipAll) {
            co_await Seconds(SkipAllDelay);
            break;
        }
        fadePhrase(1, 0);
        co_await _phraseFade;
        // Cleared after the fade-out, so that a second press during the fade does not skip the
        // next phrase too.
        _skip = false;
    }
    FinishStory();
}

// Must run before TypePhrase, which takes its pace and its end from the source's clip. An entry
// without a speaker gets an empty name, white text and normal pitch.
void DialogueView::BeginPhrase(const DialogueEntry& entry, DialoguePhrasePresenter& presenter) {
    const Character* speaker = entry.Character;
    ShowOnly(&presenter);
    presenter.SetSpeaker(speaker ? speaker->Icon.Get() : nullptr, speaker ? speaker->GetLocalizedName() : "");
    presenter.Text->SetText("");
    presenter.Text->SetColor(speaker ? speaker->SubtitlesColor : Colors::White);

    _source->Stop();
    _source->SetClip(entry.Audio);
    _source->SetPitch(speaker ? speaker->Pitch : 1);
    _source->Play();
}

// The text is a copy, so a change of language reaches the story with its next phrase.
Routine DialogueView::TypePhrase(std::string text, Ref<DialoguePhrasePresenter> presenter) {
    const int letters = Utf8::Length(text);
    const float letterSeconds = LetterSeconds(_source->Clip(), letters);
    int typed = 0;
    while ((_source->IsPlaying() || _wasPlaying || _wasPaused) && !_skip && !_skipAll) {
        // A phrase without a voice is here only while a pause or a loss of focus lasts, and is typed letter by letter.
        const AudioClip* voice = _source->Clip();
        const float due = voice ? _source->PlaybackTime() / (voice->Length() * TypedByShare) : 0;
        // Advances by at least one letter a turn, and further when slow frames have let the voice
        // run ahead. At 3.5 seconds into a 10 second clip, due is 3.5 / 7 = 0.5, so 20 of 40
        // letters are shown. While the clip plays on, the count passes the number of letters.
        typed = std::max(typed + 1, FloorToInt(due * static_cast<float>(letters)));
        presenter->Text->SetText(Utf8::Prefix(text, typed));
        co_await Seconds(letterSeconds);
        co_await While([] { return LacksFocus(); });
        co_await NextFrame();
    }
}

void DialogueView::FinishStory() {
    // After a skip of everything the fade-in may still be running, and would overwrite the full
    // alpha set next.
    _phraseFade.Stop();
    Root->Alpha = 1;
    ShowOnly(nullptr);
    _game->CurrentMode.SetAndNotify(GameState::Building);
    _source->Stop();
    _currentDialogue = nullptr;
}

// The tutorial's texts.

void DialogueView::SetText(std::vector<LocalizedString> texts, std::vector<float> timings,
                           const AudioWithVolume& clip) {
    // The running routines index these vectors across their waits, so they must end before the
    // vectors are replaced.
    StopTexts();
    _texts = std::move(texts);
    _timings = std::move(timings);
    ShowOnly(LeftPhrase);
    // Comes before the routine starts, because TypeText derives its pace from the clip on the
    // source.
    if (clip.Clip()) PlayClip(clip);
    LeftPhrase->Text->SetText("");
    // The tutorial routines do not look at the skip flags.
    SkipButton->Object().SetActive(false);
    _textRoutine = Routines::Run(this, PlayTexts());
}

void DialogueView::PlayClip(const AudioWithVolume& clip) {
    _source->SetLoop(false);
    clip.PlayOn(*_source);
}

void DialogueView::Stop() {
    ForceHide();
    _source->Stop();
    StopTexts();
}

void DialogueView::SetCharacter(Sprite* icon, std::string_view characterName) {
    LeftPhrase->SetSpeaker(icon, characterName);
    RightPhrase->SetSpeaker(icon, characterName);
}

Routine DialogueView::PlayTexts() {
    PlayingDialogue = true;
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        co_await While([this] { return _game->Paused; });
        // A text whose time is up may still be typing, and both would write to the same box.
        _letterRoutine.Stop();
        // There must be a timing for each text, as at() throws when one is lacking.
        _letterRoutine = Routines::Run(this, TypeText(_texts[i], _timings.at(i)));
        co_await Seconds(_timings.at(i));
    }
    PlayingDialogue = false;
}

Routine DialogueView::TypeText(LocalizedString text, float secondsOnShow) {
    // All the texts share one clip, and so one pace.
    int totalChars = 0;
    for (const LocalizedString& each : _texts) totalChars += Utf8::Length(each.GetLocalizedText());
    const float letterSeconds = LetterSeconds(_source->Clip(), totalChars);

    // Text and counts are members so that OnLanguageChanged can swap them between two turns of the
    // loop, which reads them afresh.
    _typedText = std::move(text);
    _charCount = Utf8::Length(_typedText.GetLocalizedText());
    const float start = Time::Now();
    for (_currentChar = 0; _currentChar < _charCount;) {
        co_await While([this] { return _game->Paused; });
        // A text shown for 6 seconds is due in full after 3. At 1.5 seconds due is 0.5, so at
        // least 25 of 50 letters are out.
        const float due = InverseLerp(0, secondsOnShow * TextTypedByShare, Time::Now() - start);
        _currentChar = std::max(_currentChar + 1, FloorToInt(due * static_cast<float>(_charCount)));
        ShowTypedText();
        co_await Seconds(letterSeconds);
    }
}

// Keeps the share typed rather than the count: 20 of 40 letters become 30 of 60 in the new
// language. With no characters there is no share to compute.
void DialogueView::OnLanguageChanged() {
    if (!PlayingDialogue || _charCount == 0) return;
    const float typedShare = static_cast<float>(_currentChar) / static_cast<float>(_charCount);
    _charCount = Utf8::Length(_typedText.GetLocalizedText());
    _currentChar = TruncateToInt(typedShare * static_cast<float>(_charCount));
    ShowTypedText();
}

void DialogueView::ShowTypedText() {
    LeftPhrase->Text->SetText(Utf8::Prefix(_typedText.GetLocalizedText(), _currentChar));
}

// The letters run under a handle of their own, so stopping the outer routine alone would leave
// them typing.
void DialogueView::StopTexts() {
    PlayingDialogue = false;
    _textRoutine.Stop();
    _letterRoutine.Stop();
}

}  // namespace Quorvil
