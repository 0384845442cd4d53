#include "ui/settings/vibration_pulses.h"

#include "core/context/qv_project_context.h"
#include "core/input/i_input.h"

namespace Quorvil {

namespace {

constexpr int Pulses = 6;
constexpr float PulseSeconds = 0.2f;
constexpr float RestSeconds = 0.5f;

}  // namespace

Routine VibrationPulses() {
    const Ref<IInput> input = QVProjectContext::Resolve<IInput>();
    for (int pulse = 0; pulse < Pulses; ++pulse) {
        // An impulse stops by itself, also when this routine ends with its scene.
        for (const bool rightHand : {true, false}) input->StartVibrationImpulse(1, 1, PulseSeconds, rightHand);
        co_await Seconds(PulseSeconds + RestSeconds);
    }
}

}  // namespace Quorvil
