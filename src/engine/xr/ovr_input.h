#pragma once

#include "engine/base/maths.h"

namespace Engine {

/// The two controllers as virtual buttons and axes. Readings hold for a whole frame, and are at rest without a
/// headset.
///
/// On the pair, the Primary controls are the left hand's and the Secondary ones the right hand's; One and Two are A
/// and B, Three and Four are X and Y. On a single controller, Primary, One and Two are its own, and the rest is absent.
class OVRInput {
public:
    /// `Active` is the pair, even while one of them is off, so that no control ever changes its meaning.
    enum class Controller { None, LTouch, RTouch, Active };

    enum class Button {
        None,
        One,
        Two,
        Three,
        Four,
        Start,  ///< The left controller's menu button.
        PrimaryIndexTrigger,
        PrimaryHandTrigger,
        PrimaryThumbstick,      ///< Clicked in.
        PrimaryThumbstickDown,  ///< Pulled back.
        SecondaryIndexTrigger,
        SecondaryHandTrigger,
        SecondaryThumbstick,
        SecondaryThumbstickDown,
        Any,
    };
    enum class Touch { One, Two, Three, Four };
    enum class Axis1D { PrimaryIndexTrigger, PrimaryHandTrigger, SecondaryIndexTrigger, SecondaryHandTrigger };
    enum class Axis2D { PrimaryThumbstick, SecondaryThumbstick };

    static bool Get(Button button, Controller controller = Controller::Active);
    /// True in the one frame in which the button went down; for `Any`, even while another is held.
    static bool GetDown(Button button, Controller controller = Controller::Active);
    static bool GetUp(Button button, Controller controller = Controller::Active);
    static bool Get(Touch touch, Controller controller = Controller::Active);
    static float Get(Axis1D axis, Controller controller = Controller::Active);
    static Vec2 Get(Axis2D axis, Controller controller = Controller::Active);

    /// Both values run from 0 to 1. It lasts until the next call, or two seconds if that is forgotten.
    static void Vibrate(float frequency, float amplitude, Controller controller = Controller::Active);
};

}  // namespace Engine
