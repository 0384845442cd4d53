#include "core/save/saved_records.h"

#include <set>

#include "core/content/balance_container.h"
#include "core/localization/localization_manager.h"
#include "core/save/json.h"

namespace Quorvil {
namespace {

// Each record's members in their saved order, for reading and for writing.

void ForEachMember(Settings& record, auto visit) {
    visit("MusicVolume", record.MusicVolume);
    visit("SfxVolume", record.SfxVolume);
    visit("VoiceVolume", record.VoiceVolume);
    visit("Volume", record.Volume);
    visit("Language", record.Language);
    visit("Quality", record.Quality);
    visit("Rotation", record.Rotation);
    visit("SmoothRotation", record.SmoothRotation);
    visit("Teleport", record.Teleport);
    visit("Move", record.Move);
    visit("Height", record.Height);
    visit("UsedCheat", record.UsedCheat);
}

void ForEachMember(LevelInfo& record, auto visit) {
    visit("Id", record.Id);
    visit("Score", record.Score);
    visit("Finished", record.Finished);
    visit("Open", record.Open);
    visit("Rating", record.Rating);
    visit("Leaderboards", record.Leaderboards);
}

void ForEachMember(LevelStatistics& record, auto visit) {
    visit("Points", record.Points);
    visit("BaseHealth", record.BaseHealth);
    visit("Time", record.Time);
    visit("Killed", record.Killed);
    visit("KilledWithDrone", record.KilledWithDrone);
    visit("BoxesPickedUp", record.BoxesPickedUp);
    visit("MoneyLeft", record.MoneyLeft);
    visit("MoneyWithMiners", record.MoneyWithMiners);
}

template <class Record>
Record ReadRecord(const Json& json) {
    Record record;
    ForEachMember(record, [&](const char* name, auto& value) { ReadMember(json, name, value); });
    return record;
}

Json WriteRecord(auto record) {
    Json json;
    ForEachMember(record, [&]<class T>(const char* name, T& value) {
        if constexpr (std::is_same_v<T, float>) {
            // By way of its shortest text, so that 0.3 is not saved as 0.30000001192092896.
            json[name] = std::strtod(fmt::to_string(value).c_str(), nullptr);
        } else {
            json[name] = value;
        }
    });
    return json;
}

/// The first record of each mission, and then a fresh one for each that has none.
std::vector<LevelInfo> ReadLevels(const Json::array_t& saved, const std::vector<LevelInfo>& fresh) {
    std::vector<LevelInfo> levels;
    std::set<int> seen;
    const auto add = [&](LevelInfo level) {
        level.Rating = Clamp(level.Rating, Missions::NotRated, Missions::BestRating);
        if (seen.insert(level.Id).second) levels.push_back(level);
    };
    for (const Json& level : saved) add(ReadRecord<LevelInfo>(level));
    for (const LevelInfo& level : fresh) add(level);
    return levels;
}

void AddSaturating(int& sum, int amount) {
    using Limits = std::numeric_limits<int>;
    sum = static_cast<int>(Clamp<std::int64_t>(std::int64_t{sum} + amount, Limits::min(), Limits::max()));
}

}  // namespace

Settings::Settings() {
    const auto& languages = LocalizationManager::Languages();
    const auto found = std::ranges::find(languages, SystemLanguage());
    if (found != languages.end()) Language = static_cast<int>(found - languages.begin());
}

std::optional<Settings> Settings::FromJson(std::string_view text) try {
    auto settings = ReadRecord<Settings>(ParseJson(text));
    for (float* volume : {&settings.MusicVolume, &settings.SfxVolume, &settings.VoiceVolume}) {
        *volume = Clamp(*volume, MinVolume, 1.0f);
    }
    settings.Language = Clamp(settings.Language, 0, static_cast<int>(LocalizationManager::Languages().size()) - 1);
    settings.Quality = Clamp(settings.Quality, 0, HighestQuality);
    settings.Rotation = Clamp(settings.Rotation, 0, SmoothTurning);
    settings.Height = Clamp(settings.Height, -1.0f, 1.0f);
    return settings;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::string Settings::ToJson() const {
    return WriteJson(WriteRecord(*this));
}

void LevelStatistics::Add(const LevelStatistics& statistics) {
    using Self = LevelStatistics;
    for (const auto counter : {&Self::Points, &Self::BaseHealth, &Self::Killed, &Self::KilledWithDrone,
                               &Self::BoxesPickedUp, &Self::MoneyLeft, &Self::MoneyWithMiners}) {
        AddSaturating(this->*counter, statistics.*counter);
    }
    Time += statistics.Time;
}

int LevelStatistics::SkillPoints(int points) {
    return RoundToInt(static_cast<float>(points) / 1000 * BalanceContainer::Instance().SkillPointsMultiplier);
}

SaveData::SaveData() {
    for (int id = 0; id < Missions::Count; ++id) Levels.push_back({.Id = id, .Open = id == 0});
}

std::optional<SaveData> SaveData::FromJson(std::string_view text) try {
    const Json json = ParseJson(text);
    SaveData data;
    data.Levels = ReadLevels(ListMember(json, "Levels"), data.Levels);
    for (const Json& id : ListMember(json, "EasterEggs")) data.EasterEggs.push_back(id.get<std::string>());
    data.GlobalStatistics = ReadRecord<LevelStatistics>(json.value("GlobalStatistics", Json::object()));
    return data;
} catch (const Json::exception&) {
    return std::nullopt;
}

std::string SaveData::ToJson() const {
    Json json{
        {"Levels", Json::array()}, {"EasterEggs", EasterEggs}, {"GlobalStatistics", WriteRecord(GlobalStatistics)}};
    for (const LevelInfo& level : Levels) json["Levels"].push_back(WriteRecord(level));
    return WriteJson(json);
}

}  // namespace Quorvil
