#include "engine/navigation/steering.h"

#include "engine/navigation/clearance_map.h"
#include "engine/navigation/path_cursor.h"

namespace Engine {
namespace {

constexpr float LookAhead = 0.2f;
/// Further off its path than this, a walker makes straight for it.
constexpr float StrayDistance = 0.5f;
/// A walker makes straight for a goal this near, and slows down over the last stretch.
constexpr float HomingDistance = 0.3f;
constexpr float WalkerBrakingTime = 0.3f;
constexpr float FlyerBrakingTime = 0.7f;

// Swerves are metres sideways for each metre forwards.
constexpr float MaxSwerve = 0.8f;
constexpr float MaxSwerveFromWall = 2.0f;
constexpr float SwerveBackPerMetre = 1.8f;
constexpr float SwerveFromNeighbour = 3.0f;
constexpr float SwerveFromWallPerMetre = 30;
constexpr float Gap = 0.03f;
/// How far before touching a wall a walker starts to turn away from it.
constexpr float WallGap = 0.03f;
constexpr float WallForesight = 0.12f;
/// Where walls are missing a walker keeps to a lane of its own, or at a junction it would be jostled into the side
/// road.
constexpr float HalfLane = 0.36f;
constexpr float MinLeeway = 0.1f;
/// Seconds before a touch at which two walkers start to make room.
constexpr float Foresight = 1.0f;
/// Metres over which a neighbour's say fades out, so that nobody twitches.
constexpr float Fade = 0.08f;
/// Side by side by less than this counts as in line.
constexpr float InLine = 0.004f;
constexpr float SlowestPace = 0.7f;
constexpr float FlyerSlip = 0.5f;

struct Reaction {
    float Swerve = 0;
    float Pace = 1;
};

Reaction ReactTo(const Agent& other, const Agent& agent, Vec3 forward, Vec3 right) {
    const Vec3 offset = other.Position - agent.Position;
    const float beside = glm::dot(offset, right);
    const float room = agent.Radius + other.Radius + Gap;
    if (std::abs(beside) >= room) return {};

    const float along = glm::dot(offset, forward);
    const bool ahead = std::abs(along) > InLine ? along > 0 : other.Rank < agent.Rank;
    const float gaining = glm::dot(forward * agent.MaxSpeed - other.Velocity, forward);
    const float closing = std::max(ahead ? gaining : -gaining, 0.0f);
    const float clear = std::abs(along) - std::sqrt(room * room - beside * beside);
    const float nearness = Clamp01((closing * Foresight - clear) / Fade);
    const float overlap = 1 - std::abs(beside) / room;

    // In line, the one behind passes on the left and the one in front yields to the right.
    const bool goLeft = std::abs(beside) > InLine ? beside > 0 : ahead;
    const float squeeze = ahead ? Clamp01(-clear / Fade) * Clamp01(2 * overlap - 0.5f) : 0;
    return {(goLeft ? -SwerveFromNeighbour : SwerveFromNeighbour) * nearness * overlap,
            Lerp(1.0f, SlowestPace, squeeze)};
}

Vec3 Approach(const Agent& agent, Vec3 offset, float brakingTime) {
    return Normalized(offset) * std::min(agent.MaxSpeed, Length(offset) / brakingTime);
}

}  // namespace

Vec3 SteerOnGround(const Agent& agent, const PathCursor& way, const ClearanceMap& walls,
                   std::span<const Agent* const> neighbours) {
    const Vec3 here = way.Here();
    const Vec3 next = way.Ahead(LookAhead);
    const Vec3 astray = Flat(agent.Position - here);
    if (way.Remaining() < HomingDistance) return Approach(agent, Flat(way.End() - agent.Position), WalkerBrakingTime);
    if (Length(astray) > StrayDistance) return Normalized(Flat(next - agent.Position)) * agent.MaxSpeed;

    const Vec3 forward = Normalized(Flat(next - here));
    const Vec3 right(forward.z, 0, -forward.x);
    const float offset = glm::dot(astray, right);
    Reaction total{.Swerve = -offset * SwerveBackPerMetre};
    for (const Agent* other : neighbours) {
        const Reaction reaction = ReactTo(*other, agent, forward, right);
        total.Swerve += reaction.Swerve;
        total.Pace = std::min(total.Pace, reaction.Pace);
    }
    // Limited before the walls have their say, so that no crowd can outweigh them.
    float swerve = Clamp(total.Swerve, -MaxSwerve, MaxSwerve);
    const float leeway = std::max(HalfLane - agent.Radius, MinLeeway);
    swerve -= (offset - Clamp(offset, -leeway, leeway)) * SwerveFromWallPerMetre;
    const ClearanceMap::Sample wall = walls.At(agent.Position + agent.Velocity * WallForesight);
    swerve +=
        glm::dot(wall.Away, right) * std::max(agent.Radius + WallGap - wall.Distance, 0.0f) * SwerveFromWallPerMetre;
    return Normalized(forward + right * Clamp(swerve, -MaxSwerveFromWall, MaxSwerveFromWall)) * agent.MaxSpeed *
           total.Pace;
}

Vec3 SteerInAir(const Agent& agent, Vec3 goal, std::span<const Agent* const> neighbours) {
    Vec3 velocity = Approach(agent, goal - agent.Position, FlyerBrakingTime);
    // Flyers on their way slip past one another sideways; hovering ones would circle for ever if they did.
    const float slip = Distance(goal, agent.Position) > StrayDistance ? FlyerSlip : 0;
    for (const Agent* other : neighbours) {
        const Vec3 offset = agent.Position - other->Position;
        const float distance = Length(offset);
        const Vec3 away = distance > InLine ? offset / distance : Vec3(other->Rank < agent.Rank ? 1 : -1, 0, 0);
        const float crowding = Clamp01((agent.Radius + other->Radius + Fade - distance) / (2 * Fade));
        velocity += (away + glm::cross(away, Vectors::Up) * slip) * crowding * agent.MaxSpeed;
    }
    return MoveTowards(Vectors::Zero, velocity, agent.MaxSpeed);
}

}  // namespace Engine
