#include "core/save/json.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace Quorvil {

const Json* FindMember(const Json& object, const char* name) {
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    return found == members.end() ? nullptr : &found->second;
}

namespace {

template <class Number>
bool ReadNumber(const Json& object, const char* name, Number& value) {
    using Limits = std::numeric_limits<Number>;
    const Json* member = FindMember(object, name);
    if (!member) return true;
    if (!member->is_number()) return false;
    value = static_cast<Number>(std::clamp<double>(member->get<double>(), Limits::lowest(), Limits::max()));
    return true;
}

/// For a kind that only a value of that kind gives, as a string or a boolean.
template <class Value>
bool ReadExactly(const Json& object, const char* name, Value& value, bool (Json::*isOfKind)() const) {
    const Json* member = FindMember(object, name);
    if (!member) return true;
    if (!(member->*isOfKind)()) return false;
    member->get_to(value);
    return true;
}

/// Builds a document from the parser's events, in time that grows in line with the text. The library's own builder,
/// given a callback to watch the depth, looks through a whole list each time one of its objects ends, and its
/// ordered objects find a key by looking at every key before it.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    /// Lists and objects inside one another. The library copies values recursively, so a file of brackets could
    /// overflow the stack.
    static constexpr std::size_t MaxDepth = 32;

    Json Document;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(string_t& name) override {
        _open.back().Key = std::move(name);
        return true;
    }

private:
    struct Container {
        Json* Value;
        std::string Key;                                    ///< Of an object: the member whose value comes next.
        std::unordered_map<std::string, std::size_t> Keys;  ///< Of an object: the place of each member.
    };

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == MaxDepth) return false;
        // What it is placed in takes nothing more until it is closed, so the address holds until then.
        _open.push_back({&Place(std::move(container))});
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& Place(Json value) {
        if (_open.empty()) return Document = std::move(value);
        Container& parent = _open.back();
        if (parent.Value->is_array()) return parent.Value->get_ref<Json::array_t&>().emplace_back(std::move(value));

        // A key given twice keeps its first place and takes its last value, as the library's own reading does.
        auto& members = parent.Value->get_ref<Json::object_t&>();
        const auto [place, added] = parent.Keys.try_emplace(parent.Key, members.size());
        if (!added) return std::next(members.begin(), place->second)->second = std::move(value);
        return members.emplace_back(std::move(parent.Key), std::move(value)).second;
    }

    std::vector<Container> _open;
};

}  // namespace

Json ParseJson(std::string_view text) {
    DocumentBuilder builder;
    return Json::sax_parse(text, &builder) ? std::move(builder.Document) : Json(Json::value_t::discarded);
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool ReadMember(const Json& object, const char* name, bool& value) {
    return ReadExactly(object, name, value, &Json::is_boolean);
}

bool ReadMember(const Json& object, const char* name, int& value) {
    return ReadNumber(object, name, value);
}

bool ReadMember(const Json& object, const char* name, float& value) {
    return ReadNumber(object, name, value);
}

bool ReadMember(const Json& object, const char* name, std::string& value) {
    return ReadExactly(object, name, value, &Json::is_string);
}

Json& AddMember(Json& object, std::string name, Json value) {
    // The ordered map's own insertion looks through every key before it, to refuse one given twice.
    return object.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(value)).second;
}

}  // namespace Quorvil
