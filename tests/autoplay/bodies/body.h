#pragma once

#include "core/prelude.h"

namespace Quorvil::Autoplay {

enum class Control { Select, Fire, SuperweaponA, SuperweaponB, Teleport, Pause };

/// In a level the pointer and the gun are in different hands of a headset's wearer. In menus the pointer is the right.
enum class Tool { Pointer, Gun };

/// The scripted player's only way to act: it feeds the game's input devices, no faster than a person could. What it
/// does shows in the next frame.
class Body {
public:
    static constexpr float DegreesPerSecond = 240;

    virtual ~Body() = default;

    virtual Ray AimOf(Tool tool) const = 0;
    /// One frame's share of turning towards a point.
    virtual void TurnTowards(Tool tool, Vec3 point) = 0;
    /// Keeps walking in a direction in the world; zero stops.
    virtual void Walk(Vec3 direction) = 0;
    virtual void Hold(Control control, bool held) = 0;

    /// Degrees by which the tool is off a point.
    float ErrorTo(Tool tool, Vec3 point) const;
    static SceneObject& Head();

protected:
    /// How much of the angle that is left a person covers in one frame: quick at first, then closing in.
    static float TurnStep(float angleLeft);
    /// A direction in the world as a stick's tilt, for someone facing as the head does.
    static Vec2 AsSeenFromHead(Vec3 direction);
};

}  // namespace Quorvil::Autoplay
