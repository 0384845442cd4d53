/*
 * Shows the result of a level and, for a win, saves it and counts the score up. UpdatePresenter
 * starts CountPoints as a routine and calls RecordWin directly, so the save does not wait for the
 * animation. The count borrows a looping sound source, which DisableCountSound gives back when the
 * count ends, when the view is disabled, or on the way to another scene. The buttons leave through
 * the panel's fade, while OnBack loads the map directly.
 */
#include "ui/level/game_over_view.h"

#include "core/audio/channel.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/context/qv_scene_context.h"
#include "core/save/save_manager.h"
#include "core/scenes/scene_loader.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "match/game_manager.h"
#include "match/music/music.h"
#include "ui/level/game_ui_controller.h"

namespace Quorvil {

namespace {

constexpr float NarrowWinHealthShare = 0.1f;
constexpr const char* MapScene = "Missions";
constexpr const char* EndingScene = "Cutscene_4";

Channel& SfxChannel() {
    return QVAudio::Instance->GetChannel(QVAudio::Channels::Sfx);
}

}  // namespace

REGISTER_TYPE(GameOverView);

void GameOverView::Describe(Fields& fields) {
    GameView::Describe(fields);
    fields.Required("MissionComplete", _missionComplete);
    fields.Required("MissionFailed", _missionFailed);
    fields.Required("PointsText", _pointsText);
    fields.Required("SkillPointsText", _skillPointsText);
    fields.Required("Rating", _rating);
    fields.Required("MenuCompleteButton", _menuCompleteButton);
    fields.Required("MenuFailedButton", _menuFailedButton);
    fields.Required("RestartButton", _restartButton);
    fields.Optional("CountDuration", _countDuration).Positive();
    fields.Optional("StarDelay", _starDelay).NotNegative();
}

void GameOverView::UpdatePresenter(bool win, int rating, int points, int skillPoints) {
    Log::Info("Rating: {}, Points: {} Win: {}", rating, points, win ? "True" : "False");
    _missionComplete->SetActive(win);
    _missionFailed->SetActive(!win);
    _win = win;
    // The order matters: the flag is set only once the game is in its won state, so an earlier
    // call does not use up the one recording.
    if (_game->CurrentMode.Value() != GameState::Won || std::exchange(_recorded, true)) return;

    QVAudio::PlaySfx(MusicContainer::Instance().MissionCompleteCountSfx);
    Run(CountPoints(rating, points, skillPoints));
    RecordWin(rating, points);
}

Routine GameOverView::CountPoints(int rating, int points, int skillPoints) {
    for (TextBase* text : {_pointsText.Get(), _skillPointsText.Get()}) {
        text->SetText("0");
        text->Object().SetActive(true);
    }
    // Gives back a source left from an earlier count before the pointer is overwritten.
    DisableCountSound();
    _source = &SfxChannel().Take();
    MusicContainer::Instance().MissionCompleteCountSfx.ApplyTo(*_source);
    _source->SetLoop(true);

    for (const Ref<Image>& star : _rating) star->Object().SetActive(false);
    // The bound is inclusive because a rating of 0 means one star: a rating of 2 lights images 0,
    // 1 and 2. A rating beyond the images makes at() throw.
    for (int i = 0; i <= rating; ++i) {
        _rating.at(i)->Object().SetActive(true);
        co_await Seconds(_starDelay);
    }
    // The source may have been given back during the star delays, for instance by a menu button.
    if (_source) _source->Play();
    co_await CountUp(_pointsText, points);
    co_await CountUp(_skillPointsText, skillPoints);
    DisableCountSound();
}

// Can be called repeatedly, since the emptied pointer turns later calls into nothing.
void GameOverView::DisableCountSound() {
    if (!_source) return;
    _source->Stop();
    if (QVAudio::Instance) SfxChannel().Return(_source);
    _source = nullptr;
}

void GameOverView::Initialize() {
    _game = QVSceneContext::Resolve<GameManager>();
    _music = Scenes::Find<Music>();
}

void GameOverView::SetupListeners() {
    _restartButton->Clicked.Subscribe(this, [this] {
        QVAudio::PlayClick();
        Panel().FadeOutAndLeave(this, &SceneLoader::Reload);
    });
    _menuCompleteButton->Clicked.Subscribe(this, [this] {
        // Winning the last mission leads to the ending; other wins lead to the map.
        const bool campaignWon = _win && Scenes::ActiveName() == Missions::SceneName(Missions::Count - 1);
        LeaveFor(campaignWon ? EndingScene : MapScene);
    });
    _menuFailedButton->Clicked.Subscribe(this, [this] { LeaveFor(MapScene); });
}

void GameOverView::Update() {
    GameView::Update();
    // Repeated in each update while the view is open. The scene may have no Music object.
    if (Open && _music) _music->ForceCleanEffects();
}

void GameOverView::OnBack() {
    // A fade-out already under way loads its own scene, so back must not start a second load.
    if (Panel().IsLeaving()) return;
    DisableCountSound();
    SceneLoader::Load(MapScene, true, 0);
}

void GameOverView::RecordWin(int rating, int points) {
    IStoreProvider& store = *Ref(QVProjectContext::Resolve<IStoreProvider>());
    SaveManager& save = *Ref(QVProjectContext::Resolve<SaveManager>());
    // The limit itself counts: 10 of 100 health qualifies, 11 does not. The casts keep the
    // division fractional.
    if (static_cast<float>(_game->Health) / static_cast<float>(_game->StartHp) <= NarrowWinHealthShare) {
        store.OpenAchievement("PYRRIC_VICTORY");
    }
    save.AddFinishedLevel(*_game->Current, nullptr, points, rating);
    save.OpenLevel(Missions::NumberOfScene(Scenes::ActiveName()) + 1);
    store.AddToLeaderBoards(Scenes::ActiveName(), points, rating);
}

Routine GameOverView::CountUp(Ref<TextBase> text, int total) {
    // With a total of 200 and a duration of 1.5 seconds, t is 0.5 after 0.75 seconds and the text
    // reads 100. A total of zero skips the loop.
    for (float t = 0; total > 0 && t < 1; t += Time::Delta() / _countDuration) {
        text->SetText(std::to_string(RoundToInt(t * static_cast<float>(total))));
        co_await NextFrame();
    }
    // The loop ends before it shows t = 1, so the exact total is written here.
    text->SetText(std::to_string(total));
}

void GameOverView::LeaveFor(std::string scene) {
    QVAudio::PlayClick();
    DisableCountSound();
    // The lambda owns the scene name, because it runs after this call has returned.
    Panel().FadeOutAndLeave(this, [scene = std::move(scene)] { SceneLoader::Load(scene, false, 0); });
}

}  // namespace Quorvil
