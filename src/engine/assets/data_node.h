#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A value read from a data file: nothing, a scalar, a list or a map that keeps its order. It remembers where it was
/// written and under which key, so that every complaint about it can say so. The `As` readers throw `DataError`.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;
    /// Parses YAML; `file` is what errors call it.
    static DataNode Parse(std::string_view text, std::string file);

    // For code that generates data. The new value is blamed on this node's line.
    DataNode NewScalar(std::string text) const;
    DataNode NewNumber(float value) const;
    DataNode NewNumbers(std::initializer_list<float> values) const;
    DataNode NewList() const;
    DataNode NewMap() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// Its key in the map that holds it; for a list's element, the list's key.
    const std::string& Key() const { return _key; }

    const std::string& AsString() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    /// The elements. Nothing counts as an empty list.
    const std::vector<DataNode>& AsList() const;
    /// The values, each with its `Key`. Nothing counts as an empty map.
    const std::vector<DataNode>& AsMap() const;

    const DataNode* Find(std::string_view key) const;
    DataNode* Find(std::string_view key);
    /// Throws when the key is missing.
    const DataNode& operator[](std::string_view key) const;

    /// Adds or replaces a map's value, and gives the stored one.
    DataNode& Set(std::string key, DataNode value);
    /// The value under a key, which is added as an empty map when missing.
    DataNode& Open(std::string key);
    void Remove(std::string_view key);
    DataNode& Append(DataNode value);
    /// A list's elements or a map's values.
    std::vector<DataNode>& Items() { return _items; }
    /// Lays `other` over this value: maps merge key by key, anything else replaces, and `!remove` deletes the key.
    void Merge(DataNode other);

    /// "file:line".
    std::string Where() const;
    /// Throws a `DataError` that reads "file:line: key: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class YamlReader;
    DataNode New(Kind kind) const;

    Kind _kind = Kind::Null;
    bool _removes = false;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<DataNode> _items;
};

}  // namespace Engine
