/*
 * Maps axis names to bindings and samples an axis as the x of its strongest binding.
 */
#include "engine/input/input_axes.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(InputAxes);

void InputAxes::Describe(Fields& fields) {
    fields.Required("Axes", _axes);
}

float InputAxes::Sample(std::string_view name, const InputState& state) const {
    const auto axis = _axes.find(name);
    if (axis == _axes.end()) throw std::invalid_argument("there is no input axis named " + std::string(name));
    InputReading reading;
    for (const InputBinding& binding : axis->second) reading.KeepStronger(binding.Sample(state));
    // Mouse movement or a binding's scale can exceed the range: -3 becomes -1.
    return Clamp(reading.Value.x, -1.0f, 1.0f);
}

}  // namespace Engine
