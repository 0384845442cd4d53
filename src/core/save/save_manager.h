#pragma once

#include <array>
#include <optional>

#include "core/prelude.h"
#include "core/save/json_player_prefs.h"
#include "core/save/saved_records.h"

namespace Engine {
class AudioMixer;
}

namespace Quorvil {

class LevelData;

/// The keys of the save file that more than one service uses.
namespace SaveKeys {
inline constexpr std::string_view LastLevel = "quorvil_last_level";
inline constexpr std::string_view Upgrades = "quorvil_upgrades";
inline constexpr std::string_view SkillPoints = "quorvil_skillpoints";
}  // namespace SaveKeys

/// The player's settings and progress. Progress is written as it changes; settings when `Save` is called.
/// `Initialize` writes both files, and throws if it cannot. Later a write that fails is logged and tried again with
/// the next, so that a full disk cannot leave a level half ended.
class SaveManager : public Tracked {
public:
    static const std::array<std::string_view, 10> EasterEggsIds;

    /// While one lives, writes are put off until its end. A write waits for the disk, and a win would make five.
    class Batch {
    public:
        explicit Batch(SaveManager& saves) : _saves(saves) { ++_saves._batches; }
        Batch(const Batch&) = delete;
        ~Batch();

    private:
        SaveManager& _saves;
    };

    explicit SaveManager(AudioMixer& mixer);
    void Initialize();

    void ApplySettings();
    void Save();
    /// Writes "save.json" with what `SavePrefs` holds.
    void WriteSavePrefs() { Write(SavePrefs()); }

    JsonPlayerPrefs& SavePrefs() { return _savePrefs.value(); }
    JsonPlayerPrefs& EditorPrefs() { return _editorPrefs.value(); }
    SaveData& Data() { return _save; }

    // The getters give decibels. The setters take a linear volume, and the first three store it in the settings.
    float MusicChannel() const { return Level("Music"); }
    float SfxChannel() const { return Level("Sfx"); }
    float VoiceChannel() const { return Level("Voice"); }
    float MasterChannel() const { return Level("Master"); }
    float AmbientVolume() const { return Level("Ambient"); }
    void SetMusicChannel(float volume) { SetLevel("Music", Settings.MusicVolume = volume); }
    void SetSfxChannel(float volume) { SetLevel("Sfx", Settings.SfxVolume = volume); }
    void SetVoiceChannel(float volume) { SetLevel("Voice", Settings.VoiceVolume = volume); }
    void SetMasterChannel(float volume) { SetLevel("Master", volume); }
    void SetAmbientVolume(float volume) { SetLevel("Ambient", volume); }

    /// The engine's level, which a new setting reaches with the next `ApplySettings`.
    int Quality() const;
    void SetQuality(int level) { Settings.Quality = level; }
    /// By its index in the supported languages.
    void SetLanguage(int index);

    // The developers' switches in "editor.json".
    bool UseNonVr() const { return IsSwitchOn("quor_vil_nonvr", false); }
    bool ReceiveDamage() const { return IsSwitchOn("receive_damage", true); }
    bool OpenAll() const { return IsSwitchOn("open_all", false); }
    bool UseEncryption() const { return IsSwitchOn("encrypt", true); }
    /// Only ever true in the editor.
    bool IgnorePopups() const;

    bool IsLevelOpen(int id) const;
    void OpenLevel(int id);
    /// The best rating for a mission without a record.
    int RatingForLevel(int level) const;
    int RatingForLevel(std::string_view level) const { return RatingForLevel(Missions::NumberOfScene(level)); }
    void SetRatingForLevel(std::string_view level, int value);
    int GetLastLevel() const;
    void SetLastLevel(int id);
    /// Keeps the better rating, but the newer score.
    void AddFinishedLevel(const LevelData& finished, const LevelData* next, int points, int rating);

    void SetHintShown(std::string_view id);
    bool WasHintShown(std::string_view id) const;
    void SetEasterEgg(std::string_view id);
    bool WasEasterEggFound(std::string_view id) const;

    /// Forgets everything but the settings.
    void ResetAll();
    /// Removes the progress from the file, but not from memory.
    void FullReset();
    /// Without saving.
    void OpenEverything();

    Quorvil::Settings Settings;
    /// Raised by `ResetAll`, for those who keep a part of the save in memory.
    Signal<> WasReset;

private:
    template <class Record>
    std::optional<Record> ReadRecord(std::string_view key);
    void Write(JsonPlayerPrefs& prefs) const;
    void WriteBothFiles();
    bool IsSwitchOn(std::string_view key, bool byDefault) const;
    float Level(std::string_view parameter) const;
    void SetLevel(std::string_view parameter, float volume);
    const LevelInfo* FindLevel(int id) const;
    LevelInfo& FindOrAddLevel(int id);
    void PostProgress() const;
    void CheckForAllStars() const;

    Ref<AudioMixer> _mixer;
    SaveData _save;
    std::optional<JsonPlayerPrefs> _editorPrefs;
    std::optional<JsonPlayerPrefs> _savePrefs;
    int _batches = 0;
    bool _initialized = false;
};

}  // namespace Quorvil
