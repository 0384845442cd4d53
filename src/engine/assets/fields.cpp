/*
 * Checks data against the fields that a `Describe` listed, and moves values in and out through the
 * addresses and codec functions stored with each. `Read` rejects unknown keys, then checks and
 * reads field by field; `CopyFrom` pairs two lists by position.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include "engine/assets/asset_library.h"

namespace Engine {

Fields::Field& Fields::Field::Range(float min, float max) {
    _min = min;
    _max = max;
    return *this;
}

Fields::Field& Fields::Field::NotEmpty() {
    _notEmpty = true;
    return *this;
}

void Fields::Field::Check(const DataNode& node) const {
    if (_required && node.IsNull()) node.Fail("needs a value");
    if (_notEmpty && (node.IsMap() ? node.AsMap() : node.AsList()).empty()) node.Fail("must not be empty");
    // Without limits the value need not be a number, so `AsFloat` below must not be reached.
    if (_min == -Infinity && _max == Infinity) return;
    if (node.IsList()) {
        for (const DataNode& item : node.AsList()) Check(item);
        return;
    }
    const float value = node.AsFloat();
    if (value > _max) node.Fail(fmt::format("must be at most {}", _max));
    if (value >= _min) return;
    // `Positive` sets the smallest normal float as its minimum, which would make a puzzling
    // message.
    node.Fail(_min == std::numeric_limits<float>::min() ? "must be above 0" : fmt::format("must be at least {}", _min));
}

void Fields::Read(const DataNode& node, const ReadContext& context, std::string_view handledKey) const {
    // Runs before anything is written, so an unknown key leaves the record untouched.
    for (const DataNode& item : node.AsMap()) {
        if (item.Key() == handledKey || std::ranges::count(_fields, item.Key(), &Field::_name) > 0) continue;
        std::vector<std::string_view> names(_fields.size());
        std::ranges::transform(_fields, names.begin(), &Field::_name);
        item.Fail(fmt::format("unknown field; there are: {}", fmt::join(names, ", ")));
    }
    for (const Field& field : _fields) {
        // `operator[]` throws when a required key is missing, whereas `Find` lets an optional
        // field keep its initial value.
        const DataNode* item = field._required ? &node[field._name] : node.Find(field._name);
        if (!item) continue;
        field.Check(*item);
        BlameOn(*item, [&] { field._read(field._value, *item, context); });
    }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i]._copy(_fields[i]._value, original._fields.at(i)._value, copies);
    }
}

}  // namespace Engine
