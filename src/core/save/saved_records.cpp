/*
 * Turns settings and progress into JSON text and back. Each `ForEachMember` names a record's
 * members once, and `ReadRecord` and `WriteRecord` both run over that list, so the two directions
 * use the same names. A value that cannot be read keeps its default and is noted in `Parsed`;
 * several numbers are then clamped to their ranges. Progress also has missing missions filled in
 * from a newly made `SaveData`.
 */
#include "core/save/saved_records.h"

#include <set>

#include "core/content/balance_container.h"
#include "core/localization/localization_manager.h"
#include "core/save/json.h"

namespace Quorvil {
namespace {

// Each record's members in their saved order, for reading and for writing.

void ForEachMember(Settings& record, auto visit) {
    // The names are those in the file: under a new name, the value of an older save is no longer
    // looked up. A member not listed is neither saved nor read.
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

/// Member by member: one that cannot be read keeps its default, and the first is noted with `where` before its name.
/// What is not an object is read as a fresh record.
template <class Record, class Whole>
Record ReadRecord(const Json& json, std::string_view where, Parsed<Whole>& parsed) {
    Record record;
    if (!json.is_object()) {
        parsed.Drop(std::string(where));
        return record;
    }
    ForEachMember(record, [&](const char* name, auto& value) {
        // With ".GlobalStatistics" as `where`, a bad time is noted as ".GlobalStatistics.Time".
        if (!ReadMember(json, name, value)) parsed.Drop(fmt::format("{}.{}", where, name));
    });
    return record;
}

// Taken by value, since `ForEachMember` wants a reference it can write through, and the callers'
// records are const.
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
std::vector<LevelInfo> ReadLevels(const Json& json, const std::vector<LevelInfo>& fresh, Parsed<SaveData>& parsed) {
    std::vector<LevelInfo> levels;
    std::set<int> seen;
    const auto add = [&](LevelInfo level) {
        level.Rating = Clamp(level.Rating, Missions::NotRated, Missions::BestRating);
        // If the file has missions 0, 1 and 1 again, the second 1 is refused, and so are the fresh
        // 0 and 1. The fresh ones from 2 on are added.
        if (seen.insert(level.Id).second) levels.push_back(level);
    };
    ForEachElement(json, "Levels", parsed, [&](const Json& level, const std::string& where) {
        // Such a record belongs to no mission, and is left out whole.
        int id = 0;
        // The id is tried ahead of the rest, because `ReadRecord` would leave an unreadable one at
        // its default, and the record could then pass for another.
        if (!level.is_object()) {
            parsed.Drop(where);
        } else if (!ReadMember(level, "Id", id)) {
            parsed.Drop(where + ".Id");
        } else {
            add(ReadRecord<LevelInfo>(level, where, parsed));
        }
    });
    for (const LevelInfo& level : fresh) add(level);
    return levels;
}

void AddSaturating(int& sum, int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, where 2147483647 + 1 does not overflow, and then cut back to 2147483647.
    sum = static_cast<int>(Clamp<std::int64_t>(std::int64_t{sum} + amount, Limits::min(), Limits::max()));
}

}  // namespace

Settings::Settings() {
    const auto& languages = LocalizationManager::Languages();
    const auto found = std::ranges::find(languages, SystemLanguage());
    // A system language that is not supported leaves `Language` at its default.
    if (found != languages.end()) Language = static_cast<int>(found - languages.begin());
}

Parsed<Settings> Settings::FromJson(std::string_view text) {
    Parsed<Settings> parsed;
    // The empty `where` makes names such as ".Quality", and a text that is no object is noted as
    // "".
    Settings& settings = parsed.Value = ReadRecord<Settings>(ParseJson(text), "", parsed);
    for (float* volume : {&settings.MusicVolume, &settings.SfxVolume, &settings.VoiceVolume}) {
        *volume = Clamp(*volume, MinVolume, 1.0f);
    }
    // `SaveManager::SetLanguage` throws for an index outside the list. With three languages, a
    // saved 7 becomes 2.
    settings.Language = Clamp(settings.Language, 0, static_cast<int>(LocalizationManager::Languages().size()) - 1);
    settings.Quality = Clamp(settings.Quality, 0, HighestQuality);
    settings.Rotation = Clamp(settings.Rotation, 0, SmoothTurning);
    settings.Height = Clamp(settings.Height, -1.0f, 1.0f);
    return parsed;
}

std::string Settings::ToJson() const {
    return WriteJson(WriteRecord(*this));
}

void LevelStatistics::Add(const LevelStatistics& statistics) {
    using Self = LevelStatistics;
    // A new counter has to be added here as well, or the totals leave it out.
    for (const auto counter : {&Self::Points, &Self::BaseHealth, &Self::Killed, &Self::KilledWithDrone,
                               &Self::BoxesPickedUp, &Self::MoneyLeft, &Self::MoneyWithMiners}) {
        AddSaturating(this->*counter, statistics.*counter);
    }
    Time += statistics.Time;
}

int LevelStatistics::SkillPoints(int points) {
    // Divided as a float, so that 1500 points count as 1.5 and not 1; a multiplier of 2 then gives
    // 3.
    return RoundToInt(static_cast<float>(points) / 1000 * BalanceContainer::Instance().SkillPointsMultiplier);
}

SaveData::SaveData() {
    // Only mission 0 starts open. `FromJson` relies on this full list for the missions that the
    // file lacks.
    for (int id = 0; id < Missions::Count; ++id) Levels.push_back({.Id = id, .Open = id == 0});
}

Parsed<SaveData> SaveData::FromJson(std::string_view text) {
    const Json json = ParseJson(text);
    Parsed<SaveData> parsed;
    if (!json.is_object()) {
        parsed.Drop("");
        return parsed;
    }
    SaveData& data = parsed.Value;
    // `ReadLevels` builds a separate list, so the fresh records it reads from are replaced only
    // once it is done.
    data.Levels = ReadLevels(json, data.Levels, parsed);
    ForEachElement(json, "EasterEggs", parsed, [&](const Json& id, const std::string& where) {
        if (id.is_string()) {
            data.EasterEggs.push_back(id.get<std::string>());
        } else {
            parsed.Drop(where);
        }
    });
    // Without this member the fresh statistics stay and nothing is noted. One that is there but is
    // no object is noted as unread.
    if (const Json* statistics = FindMember(json, "GlobalStatistics")) {
        data.GlobalStatistics = ReadRecord<LevelStatistics>(*statistics, ".GlobalStatistics", parsed);
    }
    return parsed;
}

std::string SaveData::ToJson() const {
    Json json{
        {"Levels", Json::array()}, {"EasterEggs", EasterEggs}, {"GlobalStatistics", WriteRecord(GlobalStatistics)}};
    for (const LevelInfo& level : Levels) json["Levels"].push_back(WriteRecord(level));
    return WriteJson(json);
}

}  // namespace Quorvil
