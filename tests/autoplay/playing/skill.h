#pragma once

namespace Quorvil::Autoplay {

enum class Skill {
    Good,
    Casual,      ///< Stands for an ordinary person on a first try.
    TowersOnly,  ///< Builds well, and shoots at nothing but enemy drones.
    GunOnly,     ///< Shoots well, and buys nothing.
    Idle,        ///< Only starts waves and closes panels.
};

/// What sets the players apart. The defaults are the good player's.
struct Habits {
    static constexpr Habits Of(Skill skill);

    bool Builds = true;
    bool Shoots = true;            ///< At creeps on the ground and at crates.
    bool UsesHeavyWeapons = true;  ///< The charged shot and the superweapons.
    /// The factor by which the worth of a purchase may be judged too high or too low.
    float Misjudgement = 1.2f;
    /// How far along its route a creep must be to be shot at.
    float HoldsFireUntil = 0;
    float SecondsBetweenShots = 0.27f;
    /// Spent looking around before each wave, while the bonus for an early start runs down.
    float DawdlingSeconds = 0;
};

constexpr Habits Habits::Of(Skill skill) {
    switch (skill) {
        case Skill::Casual:
            return {.UsesHeavyWeapons = false,
                    .Misjudgement = 2,
                    .HoldsFireUntil = 0.4f,
                    .SecondsBetweenShots = 0.6f,
                    .DawdlingSeconds = 15};
        case Skill::TowersOnly: return {.Shoots = false, .UsesHeavyWeapons = false};
        case Skill::GunOnly: return {.Builds = false};
        default: return {};
    }
}

}  // namespace Quorvil::Autoplay
