#pragma once

#include <array>

#include "engine/base/maths.h"

namespace Engine {

enum class HandSide { LeftHand, RightHand };
inline constexpr std::array BothHands{HandSide::LeftHand, HandSide::RightHand};

enum class FoveationLevel { Off, Low, Medium, High, HighTop };

/// In the play area, from the middle of its floor. While tracking is lost it keeps its last value.
struct TrackedPose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;
    bool IsKnown = false;  ///< It has been tracked at some time.
};

/// The controls of one controller. All are at rest while the game has no input focus.
struct ControllerControls {
    float Trigger = 0;
    float Grip = 0;
    Vec2 Stick{0};
    bool PrimaryButton = false;    ///< A or X.
    bool SecondaryButton = false;  ///< B or Y.
    bool MenuButton = false;
    bool StickClick = false;
    bool PrimaryTouch = false;
    bool SecondaryTouch = false;
    bool StickTouch = false;
    bool TriggerTouch = false;

    /// How far a trigger, a grip or a stick must go to count as a pressed button.
    static constexpr float PressPoint = 0.5f;
};

struct ControllerState {
    bool IsConnected = false;
    TrackedPose Aim;   ///< At the controller's tip, with +Z where it points.
    TrackedPose Grip;  ///< In the palm, with +Z up the handle.
    ControllerControls Controls;
};

/// What a headset reports for one frame. Poses are for the moment at which the frame will be seen.
struct HeadsetState {
    const ControllerState& Controller(HandSide hand) const { return Controllers[static_cast<int>(hand)]; }
    ControllerState& Controller(HandSide hand) { return Controllers[static_cast<int>(hand)]; }

    bool HasInputFocus = false;
    bool IsMounted = false;
    bool IsExitRequested = false;
    bool IsLost = false;
    float FrameSeconds = 0;  ///< From the last frame's display to this one's; 0 while frames are not paced.
    TrackedPose Head;
    std::array<ControllerState, 2> Controllers;
};

}  // namespace Engine
