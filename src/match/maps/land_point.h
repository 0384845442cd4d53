#pragma once

#include <array>

#include "core/prelude.h"

namespace Quorvil {

/// One corner of a cross-section: how far in it lies, and what share of the full height or depth it has there.
struct ProfileStep {
    float At;
    float Share;
};

/// The land is cut along each of these steps, which is what keeps banks and cliffs crisp on a coarse mesh.
namespace LandProfiles {
/// The worn track, the floor, the bank and its bevel.
inline constexpr std::array<ProfileStep, 4> Lane{{{0.18f, 0}, {0.31f, 0}, {0.35f, 0.75f}, {0.41f, 1}}};
/// Scree, three strata and the rim.
inline constexpr std::array<ProfileStep, 6> Rock{
    {{0, 0}, {0.07f, 0.24f}, {0.08f, 0.52f}, {0.098f, 0.64f}, {0.105f, 0.93f}, {0.13f, 1}}};
/// The bank, whose lower half is in the shallows.
inline constexpr std::array<ProfileStep, 2> Pool{{{0, 0}, {0.15f, 1}}};
inline constexpr std::array<ProfileStep, 5> Chasm{
    {{0, 0}, {0.03f, 0.05f}, {0.045f, 0.16f}, {0.07f, 0.36f}, {0.11f, 1}}};
}  // namespace LandProfiles

/// What the land is like at one place. Every value may be blended between neighbouring points.
struct LandPoint {
    static constexpr float PoolLevel = -0.07f;

    static LandPoint Between(const LandPoint& from, const LandPoint& to, float share);

    float Height() const;
    Vec3 Position() const { return {Place.x, Height(), Place.y}; }

    Vec2 Place{0};
    float Beyond = 0;      ///< Metres outside the map; below 0 inside it.
    float Ground = 0;      ///< The height before lanes, cliffs and pits are cut.
    float Lane = 0;        ///< Metres to the middle of the nearest lane.
    float Rock = 0;        ///< Above 0 inside a cliff's outline: roughly metres, on the map.
    float RockHeight = 0;  ///< That cliff's full height.
    float Pool = 0;        ///< Like `Rock`.
    float Chasm = 0;       ///< Like `Rock`.
    float Patch = 0;       ///< Chooses between the ground's two colours.
};

}  // namespace Quorvil
