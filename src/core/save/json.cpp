#include "core/save/json.h"

#include <algorithm>
#include <limits>

namespace Quorvil {
namespace {

const Json* FindMember(const Json& object, const char* name) {
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    return found == members.end() ? nullptr : &found->second;
}

template <class Number>
void ReadNumber(const Json& object, const char* name, Number& value) {
    using Limits = std::numeric_limits<Number>;
    if (const Json* member = FindMember(object, name)) {
        value = static_cast<Number>(std::clamp<double>(member->get<double>(), Limits::lowest(), Limits::max()));
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    // The library copies values recursively, so a file of brackets could overflow the stack.
    constexpr int MaxDepth = 32;

    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > MaxDepth); };
    Json json = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : json;
}

std::string WriteJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void ReadMember(const Json& object, const char* name, bool& value) {
    if (const Json* member = FindMember(object, name)) member->get_to(value);
}

void ReadMember(const Json& object, const char* name, int& value) {
    ReadNumber(object, name, value);
}

void ReadMember(const Json& object, const char* name, float& value) {
    ReadNumber(object, name, value);
}

void ReadMember(const Json& object, const char* name, std::string& value) {
    if (const Json* member = FindMember(object, name)) member->get_to(value);
}

const Json::array_t& ListMember(const Json& object, const char* name) {
    static const Json::array_t None;
    const Json* member = FindMember(object, name);
    return member ? member->get_ref<const Json::array_t&>() : None;
}

}  // namespace Quorvil
