/*
 * Chooses at compile time how a field's value is read from a `DataNode` and copied from one object
 * to another. Containers pass their elements to the element type's codec, records go back through
 * `Fields`, and the recursion ends in `ReadPlain`, `ReadEnumerator`, a value's own `Read` or an
 * assignment. References are special: reading hands them to `ReadReference`, and copying needs a
 * `CopyMap` that is already complete, or a reference within the template would keep pointing at
 * the original.
 */
#pragma once

// The second half of fields.h, which includes it.
namespace Engine {

/// Pairs the objects and components of a template with those of its copy.
class CopyMap {
public:
    // Keeps the bare address of the copy, which must stay alive for as long as the map is used.
    void Add(const Tracked& original, Tracked& copy) { _pairs.emplace_back(original.Life(), &copy); }
    /// Null for a thing outside the template.
    Tracked* CopyOf(LifeId original) const;

private:
    std::vector<std::pair<LifeId, Tracked*>> _pairs;
};

void ReadPlain(bool& value, const DataNode& node);
void ReadPlain(int& value, const DataNode& node);
void ReadPlain(float& value, const DataNode& node);
void ReadPlain(std::string& value, const DataNode& node);
void ReadPlain(Vec2& value, const DataNode& node);
void ReadPlain(Vec3& value, const DataNode& node);
void ReadPlain(Vec4& value, const DataNode& node);
void ReadPlain(Quat& value, const DataNode& node);
void ReadPlain(Color& value, const DataNode& node);
void ReadPlain(Curve& value, const DataNode& node);
void ReadPlain(Layer& value, const DataNode& node);
void ReadPlain(LayerMask& value, const DataNode& node);
void ReadPlain(DataNode& value, const DataNode& node);
int ReadEnumerator(const DataNode& node, std::span<const std::string_view> names);

/// What the resolver needs to know about the `T` of a `Ref<T>`.
struct ReferenceType {
    const std::type_info& Type;
    // These are plain function pointers, so that `ReadReference` need not be a template itself.
    Tracked* (*Cast)(Tracked* thing);
    Tracked* (*Load)(std::string_view path);
};
/// Null only for a node that is nothing.
Tracked* ReadReference(const DataNode& node, const ReferenceType& type, const ReadContext& context);

template <class T>
struct Codec {
    static constexpr bool IsRecord = requires(T & record, Fields& fields) { record.Describe(fields); };

    // The first branch that fits wins, so a type with both `Describe` and `Read` is read as a
    // record.
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        if constexpr (IsRecord) {
            Fields::Of(value).Read(node, context);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnumerator(node, EnumNames<T>()));
        } else if constexpr (requires { value.Read(node); }) {
            value.Read(node);
        } else {
            ReadPlain(value, node);
        }
    }
    // `from` is not const because describing a record takes mutable addresses of its fields, even
    // when they are only copied from.
    static void Copy(T& to, T& from, const CopyMap& copies) {
        if constexpr (IsRecord) {
            Fields::Of(to).CopyFrom(Fields::Of(from), copies);
        } else {
            to = from;
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, const ReadContext& context) {
        const ReferenceType type{
            typeid(T), [](Tracked* thing) { return dynamic_cast<Tracked*>(Assets::As<T>(thing)); },
            [](std::string_view path) { return dynamic_cast<Tracked*>(Assets::TryLoad<T>(path)); }};
        value = dynamic_cast<T*>(ReadReference(node, type, context));
    }
    static void Copy(Ref<T>& to, Ref<T>& from, const CopyMap& copies) {
        // The original's target stands unless it lies within the template. If a turret refers to
        // its own barrel, its copy refers to the new barrel, while a reference to an object
        // elsewhere stays shared.
        to = from;
        if constexpr (!std::derived_from<T, Asset>) {
            if (Tracked* copy = copies.CopyOf(from.Life())) to = dynamic_cast<T*>(copy);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const DataNode& node, const ReadContext& context) {
        const auto& items = node.AsList();
        // Earlier elements are replaced, not merged with. A node that is nothing gives an empty
        // vector.
        values = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) Codec<T>::Read(values[i], items[i], context);
    }
    static void Copy(std::vector<T>& to, std::vector<T>& from, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, const ReadContext& context) {
        // Emptied first, so that a record starts from its initial values instead of keeping
        // earlier ones that the data does not mention.
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(value.emplace(), node, context);
    }
    static void Copy(std::optional<T>& to, std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) Codec<T>::Copy(to.emplace(), *from, copies);
    }
};

template <class T>
struct Codec<NamedList<T>> {
    static void Read(NamedList<T>& values, const DataNode& node, const ReadContext& context) {
        const auto& items = node.AsMap();
        values = NamedList<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            values[i].first = items[i].Key();
            Codec<T>::Read(values[i].second, items[i], context);
        }
    }
    static void Copy(NamedList<T>& to, NamedList<T>& from, const CopyMap& copies) {
        to = NamedList<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            to[i].first = from[i].first;
            Codec<T>::Copy(to[i].second, from[i].second, copies);
        }
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;

    static void Read(Map& values, const DataNode& node, const ReadContext& context) {
        values.clear();
        for (const DataNode& item : node.AsMap()) {
            // The key's text is wrapped in a scalar so that `Key` can be read like a field, with
            // complaints naming the item's line. Two texts that read as the same key share one
            // entry, the later item being read over the earlier.
            Codec<T>::Read(values[ReadValue<Key>(item.NewScalar(item.Key()))], item, context);
        }
    }
    static void Copy(Map& to, Map& from, const CopyMap& copies) {
        to.clear();
        // Only the values go through a codec; keys are taken over as they are.
        for (auto& [key, value] : from) Codec<T>::Copy(to[key], value, copies);
    }
};

}  // namespace Engine
