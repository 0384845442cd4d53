#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/missions.h"
#include "core/save/parsed.h"

namespace Quorvil {

struct Settings {
    static constexpr float MinVolume = 0.001f;
    static constexpr int HighestQuality = 3;
    static constexpr int SmoothTurning = 2;  ///< The value of `Rotation` after the two snap angles.

    Settings();

    float MusicVolume = 1;  ///< Linear, like the next two.
    float SfxVolume = 1;
    float VoiceVolume = 1;
    bool Volume = true;  ///< Sound is on.
    int Language = 0;    ///< An index into the supported languages; at first the system's.
    int Quality = 1;
    int Rotation = 1;  ///< 0 snaps by 45 degrees, 1 by 30.
    bool SmoothRotation = false;
    bool Teleport = true;
    bool Move = true;
    float Height = 0;
    bool UsedCheat = false;

    bool RightHand() const { return true; }

    /// Values out of range are brought into range.
    static Parsed<Settings> FromJson(std::string_view text);
    std::string ToJson() const;
};

struct LevelInfo {
    int Id = 0;
    int Score = 0;
    bool Finished = false;
    bool Open = false;
    int Rating = Missions::NotRated;
    bool Leaderboards = false;
};

struct LevelStatistics {
    int Points = 0;
    int BaseHealth = 0;
    float Time = 0;
    int Killed = 0;
    int KilledWithDrone = 0;
    int BoxesPickedUp = 0;
    int MoneyLeft = 0;
    int MoneyWithMiners = 0;

    /// The sums saturate.
    void Add(const LevelStatistics& statistics);
    bool WithFullHealth() const { return BaseHealth == 100; }
    static int SkillPoints(int points);
};

struct SaveData {
    /// Every mission, with only the tutorial open.
    SaveData();

    std::vector<LevelInfo> Levels;
    std::vector<std::string> EasterEggs;  ///< The secret items found.
    LevelStatistics GlobalStatistics;

    /// A mission's first record counts. Missions without one, or with one whose `Id` cannot be read, are given a
    /// fresh one. A secret item's id that is no text is left out.
    static Parsed<SaveData> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace Quorvil
