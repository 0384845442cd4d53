/*
 * Converts data nodes into the plain types that fields can have, with the overload picked by the
 * type of the target. The shape of lists and maps is checked here, while single values are left to
 * the node's own conversions. Errors are raised on the node at fault, so that the message concerns
 * that piece of data.
 */
#include <fmt/format.h>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

template <int Size>
glm::vec<Size, float> ReadVector(const DataNode& node) {
    // A lone number fills every component: 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar()) return glm::vec<Size, float>(node.AsFloat());
    const auto& items = node.AsList();
    // The exact match also keeps the loop below within the list.
    if (items.size() != Size) node.Fail(fmt::format("expected {} numbers", Size));
    glm::vec<Size, float> vector;
    for (int i = 0; i < Size; ++i) vector[i] = items[i].AsFloat();
    return vector;
}

}  // namespace

void ReadPlain(bool& value, const DataNode& node) {
    value = node.AsBool();
}

void ReadPlain(int& value, const DataNode& node) {
    value = node.AsInt();
}

void ReadPlain(float& value, const DataNode& node) {
    value = node.AsFloat();
}

void ReadPlain(std::string& value, const DataNode& node) {
    value = node.AsString();
}

void ReadPlain(Vec2& value, const DataNode& node) {
    value = ReadVector<2>(node);
}

void ReadPlain(Vec3& value, const DataNode& node) {
    value = ReadVector<3>(node);
}

void ReadPlain(Vec4& value, const DataNode& node) {
    value = ReadVector<4>(node);
}

void ReadPlain(Quat& value, const DataNode& node) {
    // Without this check a lone 90 would be spread over all three angles.
    if (!node.IsList()) node.Fail("expected [pitch, yaw, roll]");
    value = Euler(ReadVector<3>(node));
}

void ReadPlain(Color& value, const DataNode& node) {
    if (node.IsList()) {
        // Three channels get an alpha of 1, so [1, 0.5, 0] reads as (1, 0.5, 0, 1). Any other
        // length but four fails in ReadVector.
        const Vec4 channels = node.AsList().size() == 3 ? Vec4(ReadVector<3>(node), 1) : ReadVector<4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto color = Color::FromHex(node.AsString())) {
        value = *color;
    } else {
        node.Fail("expected a colour: \"#rrggbb\", \"#rrggbbaa\" or a list of channels");
    }
}

void ReadPlain(Curve& value, const DataNode& node) {
    std::vector<Curve::Key> keys;
    // A bare list of [time, value] pairs makes a linear curve; the same list under the key
    // "Smooth" makes a smooth one.
    for (const DataNode& item : (node.IsMap() ? node["Smooth"] : node).AsList()) {
        const Vec2 key = ReadVector<2>(item);
        // Equal times are accepted: 0, 1, 1 passes, while 0, 2, 1 fails at its third key.
        if (!keys.empty() && key.x < keys.back().Time) item.Fail("a curve's keys must be in ascending time");
        keys.push_back({key.x, key.y});
    }
    value = node.IsMap() ? Curve::Smooth(std::move(keys)) : Curve::Linear(std::move(keys));
}

void ReadPlain(Layer& value, const DataNode& node) {
    const auto layer = Layer::Find(node.AsString());
    if (!layer) node.Fail(fmt::format("unknown layer \"{}\"", node.AsString()));
    value = *layer;
}

void ReadPlain(LayerMask& value, const DataNode& node) {
    value = {};
    if (!node.IsScalar()) {
        // Each item is read as a mask of its own, so a list may also hold "Everything" or further
        // lists.
        for (const DataNode& item : node.AsList()) value = value | ReadValue<LayerMask>(item);
    } else if (node.AsString() == "Everything") {
        value = LayerMask::Everything();
    } else {
        // A layer with index 3 gives the mask 8. An unknown name fails while the layer is read.
        value.Bits = 1u << ReadValue<Layer>(node).Index;
    }
}

void ReadPlain(DataNode& value, const DataNode& node) {
    value = node;
}

int ReadEnumerator(const DataNode& node, std::span<const std::string_view> names) {
    // The result is the position in `names`, so their order must follow the enumerators' values.
    // An empty name keeps its place but cannot be chosen: in {"A", "", "C"}, "C" gives 2 and ""
    // fails.
    const auto found = std::ranges::find(names, node.AsString());
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector choices(names.begin(), names.end());
    std::erase(choices, "");
    node.Fail(fmt::format("expected one of {}, found \"{}\"", fmt::join(choices, ", "), node.AsString()));
}

}  // namespace Engine
