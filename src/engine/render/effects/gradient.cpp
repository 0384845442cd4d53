/*
 * Reads a row of colours and blends the two nearest to a time.
 */
#include "engine/render/effects/gradient.h"

#include "engine/assets/fields.h"

namespace Engine {

void Gradient::Read(const DataNode& node) {
    _stops = node.IsList() ? ReadValue<std::vector<Color>>(node) : std::vector{ReadValue<Color>(node)};
}

Color Gradient::Evaluate(float time) const {
    if (_stops.empty()) return Colors::White;
    const size_t last = _stops.size() - 1;
    // With three stops, 0.75 gives 1.5, half way from stop 1 to stop 2. Time 1 lands on the last
    // stop itself.
    const float position = Clamp01(time) * last;
    const auto before = static_cast<size_t>(position);
    return Lerp(_stops[before], _stops[std::min(before + 1, last)], position - before);
}

}  // namespace Engine
