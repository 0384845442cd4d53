/*
 * Implements the tree that data files are read into: typed readers that check what they give,
 * makers of new nodes, and edits of maps and lists. Maps and lists both keep their children in
 * `_items`, so a lookup is a linear search, and a pointer or reference to a child lasts only until
 * that vector is next changed. Nodes carry a file, line and key through making and merging, and
 * `Fail` builds its message from these. `Merge` lays one tree over another by recursion.
 */
#include "engine/assets/data_node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

// The whole text must be the number: "12px" leaves characters over, and so does "1.5" when read as
// an int. A number out of range is reported by `from_chars`.
template <class Number>
Number ReadNumber(const DataNode& node, std::string_view expected) {
    if (!node.IsScalar()) node.Fail(fmt::format("expected {}", expected));
    std::string_view text = node.AsString();
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` reads "inf" and "nan" as valid floats, so these are turned away by `isfinite`.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        node.Fail(fmt::format("expected {}, found \"{}\"", expected, text));
    }
    return number;
}

}  // namespace

// Takes over the place and key but neither the contents nor the removal mark.
DataNode DataNode::New(Kind kind) const {
    DataNode node;
    node._kind = kind;
    node._file = _file;
    node._line = _line;
    node._key = _key;
    return node;
}

DataNode DataNode::NewScalar(std::string text) const {
    DataNode node = New(Kind::Scalar);
    node._text = std::move(text);
    return node;
}

DataNode DataNode::NewNumber(float value) const {
    return NewScalar(fmt::to_string(value));
}

DataNode DataNode::NewNumbers(std::initializer_list<float> values) const {
    DataNode list = NewList();
    for (const float value : values) list.Append(NewNumber(value));
    return list;
}

DataNode DataNode::NewList() const {
    return New(Kind::List);
}

DataNode DataNode::NewMap() const {
    return New(Kind::Map);
}

const std::string& DataNode::AsString() const {
    // In YAML an unquoted # after a space starts a comment, so a color written as #ff0000 arrives
    // here as nothing; hence the hint.
    if (!IsScalar()) Fail(IsNull() ? "expected a value (a text that starts with # needs quotes)" : "expected a text");
    return _text;
}

float DataNode::AsFloat() const {
    return ReadNumber<float>(*this, "a number");
}

int DataNode::AsInt() const {
    return ReadNumber<int>(*this, "a whole number");
}

bool DataNode::AsBool() const {
    if (_text != "true" && _text != "false") Fail("expected true or false");
    return _text == "true";
}

const std::vector<DataNode>& DataNode::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _items;
}

const std::vector<DataNode>& DataNode::AsMap() const {
    // A node marked for removal has its own message, because the mark stays in the tree when
    // `Merge` finds no key for it to delete.
    if (!IsMap() && !IsNull()) Fail(_removes ? "there is nothing to remove" : "expected keys with values");
    return _items;
}

const DataNode* DataNode::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(_items, key, &DataNode::_key);
    return found == _items.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view key) {
    return const_cast<DataNode*>(std::as_const(*this).Find(key));
}

const DataNode& DataNode::operator[](std::string_view key) const {
    const DataNode* found = Find(key);
    if (!found) Fail(fmt::format("{} is missing", key));
    return *found;
}

DataNode& DataNode::Set(std::string key, DataNode value) {
    // Called only for its check: a scalar or list throws, while nothing passes and becomes a map
    // on the next line.
    AsMap();
    _kind = Kind::Map;
    DataNode* place = Find(key);
    value._key = std::move(key);
    // Replacing in place keeps the key's position in the order; a new key goes last.
    return place ? *place = std::move(value) : _items.emplace_back(std::move(value));
}

DataNode& DataNode::Open(std::string key) {
    DataNode* found = Find(key);
    return found ? *found : Set(std::move(key), NewMap());
}

void DataNode::Remove(std::string_view key) {
    if (const DataNode* found = Find(key)) _items.erase(_items.begin() + (found - _items.data()));
}

DataNode& DataNode::Append(DataNode value) {
    AsList();
    _kind = Kind::List;
    value._key = _key;
    return _items.emplace_back(std::move(value));
}

void DataNode::Merge(DataNode other) {
    // A key written without a value does not wipe out the map below it.
    if (IsMap() && other.IsNull()) return;
    if (!IsMap() || !other.IsMap()) {
        // The value moves to our place in the tree, so it takes our key. A parameter `Width` laid
        // over the value of `Size` is still called `Size`.
        other._key = _key;
        *this = std::move(other);
        return;
    }
    _file = other._file;
    _line = other._line;
    // Every key is looked up first, by way of views of our own keys that the changes below would move, so that a merge
    // takes time in line with the two maps rather than with their product. A map's keys are distinct.
    constexpr auto None = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> places(other._items.size(), None);
    {
        std::unordered_map<std::string_view, std::size_t> ours;
        ours.reserve(_items.size());
        for (std::size_t place = 0; place < _items.size(); ++place) ours.emplace(_items[place]._key, place);
        for (std::size_t index = 0; index < places.size(); ++index) {
            const auto found = ours.find(other._items[index]._key);
            if (found != ours.end()) places[index] = found->second;
        }
    }
    // Taken out afterwards in one pass, since each removal on its own would move all the keys after it.
    std::vector<bool> removed(_items.size());
    // With A, B, C here and B marked for removal, D and A in `other`, `places` is 1, None, 0. D is
    // appended as the fourth item, B is marked and A is merged. The pass below moves C to index 1
    // and erases index 2, leaving A, C, D.
    for (std::size_t index = 0; index < places.size(); ++index) {
        DataNode& item = other._items[index];
        if (places[index] == None) {
            _items.push_back(std::move(item));
        } else if (item._removes) {
            removed[places[index]] = true;
        } else {
            _items[places[index]].Merge(std::move(item));
        }
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < removed.size(); ++place) {
        if (removed[place]) continue;
        if (kept != place) _items[kept] = std::move(_items[place]);
        ++kept;
    }
    // Closes the gap between the kept items and the appended ones, which start at
    // `removed.size()`.
    _items.erase(_items.begin() + kept, _items.begin() + removed.size());
}

std::string DataNode::Where() const {
    return fmt::format("{}:{}", _file ? *_file : "(generated)", _line);
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}{}{}", Where(), _key, _key.empty() ? "" : ": ", problem));
}

}  // namespace Engine
