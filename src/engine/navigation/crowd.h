#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/maths.h"

class dtProximityGrid;

namespace Engine {

/// A follower as the others see it: as it was before anyone moved in this frame.
struct Agent {
    Vec3 Position{0};
    Vec3 Velocity{0};
    float Radius = 0;
    float MaxSpeed = 0;
    int Rank = 0;  ///< Different for each agent; settles who goes which way when all else is equal.
    bool Flies = false;
};

/// The agents that avoid one another, sorted into a grid each frame.
class Crowd {
public:
    /// Any more than this walk through the others.
    static constexpr int Capacity = 2048;

    Crowd();
    ~Crowd();

    void Clear();
    void Add(const Agent& agent);
    /// The others of its kind that may be in its way. Good until the next call.
    std::span<const Agent* const> Around(const Agent& agent);

private:
    std::unique_ptr<dtProximityGrid> _grid;
    std::vector<Agent> _agents;
    std::vector<const Agent*> _found;
};

}  // namespace Engine
