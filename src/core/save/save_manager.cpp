/*
 * Holds settings and progress as records in memory, and as JSON text under keys of "save.json",
 * with the developers' switches in "editor.json". `Initialize` has to run first: it opens both
 * files and reads the records, and what reaches for the files before that throws. `Save` turns the
 * records into text, and `Write` takes it to the disk unless a `Batch` holds it back. Hints, level
 * ratings set by name and the last level bypass the records and go straight to keys of their own.
 */
#include "core/save/save_manager.h"

#include "core/content/hint.h"
#include "core/content/level_data.h"
#include "core/context/qv_project_context.h"
#include "core/localization/localization_manager.h"
#include "core/routines/coroutine_runner.h"
#include "core/store/i_store_provider.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/graphics.h"

namespace Quorvil {
namespace {

constexpr std::string_view SettingsKey = "quorvil_settings";
constexpr std::string_view LegacyLevelsKey = "quorvil_levels";
constexpr std::string_view ProgressKey = "quorvil_save";
constexpr std::string_view HintPrefix = "quorvil_hint_";
// Comes to -80 dB in `SetLevel`. Zero itself has no finite logarithm.
constexpr float MutedVolume = 0.0001f;
constexpr float PostProgressDelay = 0.5f;

std::string HintKey(std::string_view id) {
    return fmt::format("{}{}", HintPrefix, id);
}

/// The keys whose values the game reads as whole numbers. The ratings of "quorvil_rating_" are only written.
bool HoldsInt(std::string_view key) {
    return key == SaveKeys::LastLevel || key == SaveKeys::SkillPoints || key.starts_with(HintPrefix);
}

std::string RatingKey(std::string_view level) {
    return fmt::format("quorvil_rating_{}", level);
}

IStoreProvider& StoreProvider() {
    return *Ref(QVProjectContext::Resolve<IStoreProvider>());
}

}  // namespace

// Compared as text with the ids in the save, so an egg whose id is changed here counts as not yet
// found.
const std::array<std::string_view, 10> SaveManager::EasterEggsIds{
    "120f4b99-9548-45de-998d-aeebd9b7f347", "3f65251f-4fad-4ece-bb47-4d09cc7e7a12",
    "349b785a-2f99-4ee6-8228-20f46183761c", "9256726f-fa37-4f57-943f-bbda691ead39",
    "679e40f0-78e4-46d9-8927-370cfb9a9f4e", "2fce860d-7b44-4f8a-aead-22ad712c1569",
    "d2a657af-f3e8-4deb-9406-febe975761ad", "e890aa28-9358-4b44-adca-8320ce1301ee",
    "e09443e2-8eb0-4663-8337-332c96ca4146", "9e8bbe97-33ac-49a6-a214-e4059e401ba9",
};

SaveManager::Batch::~Batch() {
    // Counted down first, or `Write` would still hold back. The end of an inner batch leaves the
    // count above zero and writes nothing, so the outermost one does the writing.
    --_saves._batches;
    Guarded(&_saves, [this] { _saves.WriteBothFiles(); });
}

SaveManager::SaveManager(AudioMixer& mixer) : _mixer(&mixer) {}

template <class Record>
std::optional<Record> SaveManager::ReadRecord(std::string_view key) {
    // A missing or empty text gives nothing, and the caller picks a fresh record. A damaged one
    // still gives what could be read, after the file has been kept; the note joins key and place,
    // such as "quorvil_save.Levels[5].Score".
    const std::string text = SavePrefs().GetString(key, "");
    if (text.empty()) return std::nullopt;
    auto [record, unread] = Record::FromJson(text);
    if (unread) SavePrefs().KeepUnreadable(fmt::format("{}{}", key, *unread));
    return record;
}

void SaveManager::Initialize() {
    const std::filesystem::path& folder = World::Options().PlayerFolder;
    // Opened first, since `UseEncryption` reads its switch from this file.
    _editorPrefs.emplace(folder / "editor.json", false);
    _savePrefs.emplace(folder / "save.json", UseEncryption());

    Settings = ReadRecord<Quorvil::Settings>(SettingsKey).value_or(Quorvil::Settings());
    _save = ReadRecord<SaveData>(ProgressKey).value_or(SaveData());
    // Comes before the first write, while the values in the file are still the old ones. A new key
    // that is read with `GetInt` has to be added to `HoldsInt` to be covered.
    SavePrefs().RemoveUnreadableInts(HoldsInt);
    // Both files, even if nothing has changed since the last start: one that cannot be written ends the boot, rather
    // than every save of the session.
    SavePrefs().WriteAtNextSave();
    EditorPrefs().WriteAtNextSave();
    // Always, so that a record that had to be replaced is not found unreadable again at every start.
    Save();

    ApplySettings();
    CoroutineRunner::RunNextFrame(this, [this] { ApplySettings(); });
    CoroutineRunner::RunIn(
        this, PostProgressDelay, [this] { PostProgress(); }, true);
    // From here on `Write` logs a failed write instead of passing it on.
    _initialized = true;
}

void SaveManager::ApplySettings() {
    // These setters store the same values back into `Settings`, which changes nothing here. Muting
    // lowers the master channel alone, so the separate volumes survive it.
    SetMusicChannel(Settings.MusicVolume);
    SetVoiceChannel(Settings.VoiceVolume);
    SetSfxChannel(Settings.SfxVolume);
    SetAmbientVolume(Settings.SfxVolume);
    Graphics::SetQualityLevel(Settings.Quality);
    SetMasterChannel(Settings.Volume ? 1 : MutedVolume);
    SetLanguage(Settings.Language);
    WriteBothFiles();
}

void SaveManager::Save() {
    // Changed records reach the preferences here. `WriteSavePrefs` alone would write their text as
    // of the last `Save`.
    SavePrefs().SetString(SettingsKey, Settings.ToJson());
    SavePrefs().SetString(LegacyLevelsKey, "{}");
    SavePrefs().SetString(ProgressKey, _save.ToJson());
    WriteBothFiles();
}

void SaveManager::Write(JsonPlayerPrefs& prefs) const {
    // The change stays in `prefs` and goes out with the write at the end of the batch.
    if (_batches > 0) return;
    try {
        prefs.Save();
    } catch (const std::system_error& failure) {
        if (!_initialized) throw;
        Log::Error("The game could not be saved: {}", failure.what());
    }
}

void SaveManager::WriteBothFiles() {
    Write(SavePrefs());
    Write(EditorPrefs());
}

float SaveManager::Level(std::string_view parameter) const {
    return _mixer->GetFloat(parameter);
}

void SaveManager::SetLevel(std::string_view parameter, float volume) {
    // A volume of 1 gives 0 dB, 0.5 about -6, and 0 the floor of -80.
    _mixer->SetFloat(parameter, 20 * std::log10(std::max(volume, MutedVolume)));
}

int SaveManager::Quality() const {
    return Graphics::QualityLevel();
}

void SaveManager::SetLanguage(int index) {
    // An index out of range throws here, before anything is changed, so the setting and the
    // language in use stay in step.
    const Language language = LocalizationManager::Languages().at(index);
    Settings.Language = index;
    LocalizationManager::SetCurrentLanguage(language);
}

bool SaveManager::IsSwitchOn(std::string_view key, bool byDefault) const {
    // The default turns into 1 or 0, and a stored number other than 1 counts as off.
    return _editorPrefs.value().GetInt(key, byDefault) == 1;
}

bool SaveManager::IgnorePopups() const {
    return World::IsEditor() && IsSwitchOn("ignore_popups", false);
}

const LevelInfo* SaveManager::FindLevel(int id) const {
    const auto found = std::ranges::find(_save.Levels, id, &LevelInfo::Id);
    return found == _save.Levels.end() ? nullptr : &*found;
}

LevelInfo& SaveManager::FindOrAddLevel(int id) {
    // The reference holds until the next record is added, which may move them all.
    const auto found = std::ranges::find(_save.Levels, id, &LevelInfo::Id);
    return found == _save.Levels.end() ? _save.Levels.emplace_back(LevelInfo{.Id = id}) : *found;
}

bool SaveManager::IsLevelOpen(int id) const {
    const LevelInfo* level = FindLevel(id);
    return level && level->Open;
}

void SaveManager::OpenLevel(int id) {
    FindOrAddLevel(id).Open = true;
    Save();
}

int SaveManager::RatingForLevel(int level) const {
    const LevelInfo* record = FindLevel(level);
    return record ? record->Rating : Missions::BestRating;
}

void SaveManager::SetRatingForLevel(std::string_view level, int value) {
    SavePrefs().SetInt(RatingKey(level), value);
    WriteBothFiles();
}

int SaveManager::GetLastLevel() const {
    return _savePrefs.value().GetInt(SaveKeys::LastLevel, 0);
}

void SaveManager::SetLastLevel(int id) {
    SavePrefs().SetInt(SaveKeys::LastLevel, id);
    WriteSavePrefs();
}

void SaveManager::AddFinishedLevel(const LevelData& finished, const LevelData* next, int points, int rating) {
    LevelInfo& level = FindOrAddLevel(finished.Number());
    level.Finished = true;
    level.Open = true;
    level.Score = points;
    level.Rating = std::max(level.Rating, rating);
    // `level` must not be used past this line, since adding a record may move the others.
    if (next) FindOrAddLevel(next->Number()).Open = true;
    CheckForAllStars();
    Save();
}

void SaveManager::PostProgress() const {
    IStoreProvider& store = StoreProvider();
    for (const LevelInfo& level : _save.Levels) {
        if (!level.Finished || !Missions::IsMission(level.Id)) continue;
        store.AddToLeaderBoards(Missions::SceneName(level.Id), level.Score, level.Rating);
    }
    CheckForAllStars();
    if (store.GetAchievementProgress("RESOURCES_COLLECTED") > TreasurerThreshold) store.OpenAchievement("TREASURER");
}

void SaveManager::CheckForAllStars() const {
    const auto isFlawless = [](const LevelInfo& level) {
        return !Missions::IsMission(level.Id) || (level.Finished && level.Rating == Missions::BestRating);
    };
    // Records that belong to no mission do not stand in the way, but a single mission unfinished
    // or below the best rating does.
    if (std::ranges::all_of(_save.Levels, isFlawless)) StoreProvider().OpenAchievement("A_REAL_HERO");
}

void SaveManager::SetHintShown(std::string_view id) {
    SavePrefs().SetInt(HintKey(id), 1);
    WriteSavePrefs();
}

bool SaveManager::WasHintShown(std::string_view id) const {
    return _savePrefs.value().GetInt(HintKey(id), 0) == 1;
}

void SaveManager::SetEasterEgg(std::string_view id) {
    // A second find adds no entry, but still saves and checks for the achievement again.
    if (!WasEasterEggFound(id)) _save.EasterEggs.emplace_back(id);
    Save();
    // Goes through the fixed list rather than the entries, so an unknown id in the save does not
    // count towards it.
    if (std::ranges::all_of(EasterEggsIds, [this](std::string_view each) { return WasEasterEggFound(each); })) {
        StoreProvider().OpenAchievement("COLLECTOR");
    }
}

bool SaveManager::WasEasterEggFound(std::string_view id) const {
    return std::ranges::find(_save.EasterEggs, id) != _save.EasterEggs.end();
}

void SaveManager::ResetAll() {
    // A fresh record has the first mission open. The settings outlive `DeleteAll` because `Save`
    // writes them again from memory, and listeners are told last, when the new state is in place.
    _save = {};
    SavePrefs().DeleteAll();
    Save();
    WasReset.Emit();
}

void SaveManager::FullReset() {
    Log::Info("Full reset");
    JsonPlayerPrefs& prefs = SavePrefs();
    // `_save` still holds the progress, so the next `Save` puts its key back.
    for (const auto key : {SaveKeys::SkillPoints, ProgressKey, SaveKeys::Upgrades, SaveKeys::LastLevel}) {
        prefs.DeleteKey(key);
    }
    for (const Hint* hint : Assets::LoadAll<Hint>("Data/Hints")) prefs.DeleteKey(HintKey(hint->Id));
    for (int id = 0; id < Missions::Count; ++id) prefs.DeleteKey(RatingKey(Missions::SceneName(id)));
    WriteSavePrefs();
}

void SaveManager::OpenEverything() {
    for (LevelInfo& level : _save.Levels) level.Open = true;
}

}  // namespace Quorvil
