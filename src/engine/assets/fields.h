#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/type_registry.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/enum_names.h"
#include "engine/scene/layers.h"

// Included by the source files that implement `Describe`; headers need only `class Fields`.
namespace Engine {

class CopyMap;

/// Where a value is being read: which object its references start from, and who keeps its inline assets.
struct ReadContext {
    SceneObject* Object = nullptr;
    std::vector<std::unique_ptr<Asset>>* InlineAssets = nullptr;
};

/// How a type of field is read and copied. The fields that can be listed are:
///  - bool, int, float, std::string, scoped enumerations by name, `Layer`, `LayerMask`, `Curve` and `DataNode`;
///  - vectors as `[x, y, z]` or one number for all axes, `Quat` as Euler angles, `Color` as "#rrggbb[aa]" or a list;
///  - `Ref<T>`: an object's name or path ending ("Turret/Barrel", "." for its own, ".." for its parent), which is
///    looked for below the object and then ever further out; or a template's or asset's path; or an inline asset;
///  - records with a `Describe(Fields&)`, and copyable values with a `void Read(const DataNode&)`;
///  - `std::vector`, `std::optional`, `std::map` and `NamedList` of any of these.
template <class T>
struct Codec;

/// A map from names that keeps the order in which it was written.
template <class T>
using NamedList = std::vector<std::pair<std::string, T>>;

/// The list of a type's fields, as filled in by its `Describe`.
class Fields {
public:
    class Field {
    public:
        /// For numbers. Only values that data gives are checked.
        Field& Range(float min, float max);
        Field& Positive() { return Range(std::numeric_limits<float>::min(), Infinity); }
        Field& NotNegative() { return Range(0, Infinity); }
        /// For lists.
        Field& NotEmpty();

    private:
        friend class Fields;
        void Check(const DataNode& node) const;

        std::string_view _name;
        void* _value = nullptr;
        void (*_read)(void* value, const DataNode& node, const ReadContext& context) = nullptr;
        void (*_copy)(void* to, void* from, const CopyMap& copies) = nullptr;
        float _min = -Infinity;
        float _max = Infinity;
        bool _required = false;
        bool _notEmpty = false;
    };

    /// A field that keeps its initial value when data does not mention it.
    template <class T>
    Field& Optional(std::string_view name, T& value) {
        Field& field = _fields.emplace_back();
        field._name = name;
        field._value = &value;
        field._read = [](void* to, const DataNode& node, const ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(to), node, context);
        };
        field._copy = [](void* to, void* from, const CopyMap& copies) {
            Codec<T>::Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
        };
        return field;
    }
    template <class T>
    Field& Required(std::string_view name, T& value) {
        Field& field = Optional(name, value);
        field._required = true;
        return field;
    }

    template <class Record>
    static Fields Of(Record& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
    /// Reads a map into the fields. Keys other than theirs and `handledKey` are errors.
    void Read(const DataNode& node, const ReadContext& context, std::string_view handledKey = {}) const;
    void CopyFrom(const Fields& original, const CopyMap& copies) const;

private:
    std::vector<Field> _fields;
};

/// Reads any type of field from a node, for formats and custom readers. Inline assets are kept by the world.
template <class T>
T ReadValue(const DataNode& node) {
    T value{};
    Codec<T>::Read(value, node, {});
    return value;
}

}  // namespace Engine

#include "engine/assets/codecs.h"
