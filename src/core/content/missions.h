#pragma once

#include <string>
#include <string_view>

/// How missions are numbered and named.
namespace Quorvil::Missions {

inline constexpr int Count = 31;
inline constexpr int Tutorial = 0;
/// Ratings run from 0, for one star, to this.
inline constexpr int BestRating = 2;
inline constexpr int NotRated = -1;

/// Whether a number is a mission's. A save also keeps records of others, which count for nothing: the one after the
/// last mission, which winning that opens, and any that a person wrote in.
inline constexpr bool IsMission(int number) {
    return number >= Tutorial && number < Count;
}

/// Also the name of its leaderboard.
std::string SceneName(int mission);
/// The number after the first underscore. Throws when there is none.
int NumberOfScene(std::string_view scene);
/// The number after the word "Level". Throws when there is none.
int NumberOfAsset(std::string_view assetName);

}  // namespace Quorvil::Missions
