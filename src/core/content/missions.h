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

/// Also the name of its leaderboard.
std::string SceneName(int mission);
/// The number after the first underscore. Throws when there is none.
int NumberOfScene(std::string_view scene);
/// The number after the word "Level". Throws when there is none.
int NumberOfAsset(std::string_view assetName);

}  // namespace Quorvil::Missions
