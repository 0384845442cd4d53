#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/parsed.h"

// For source files only: the library is slow to compile.
namespace Quorvil {

using Json = nlohmann::ordered_json;

/// A discarded value for text that is not JSON, or is nested too deeply to be one of our records.
Json ParseJson(std::string_view text);
/// Without an indent, on one line.
std::string WriteJson(const Json& json, int indent = -1);

/// The value of a member of what must be an object; null when there is no such member.
const Json* FindMember(const Json& object, const char* name);
// Each leaves the value as it is when the object has no such member. One of another kind leaves it as it is too, and
// answers false. Numbers saturate.
[[nodiscard]] bool ReadMember(const Json& object, const char* name, bool& value);
[[nodiscard]] bool ReadMember(const Json& object, const char* name, int& value);
[[nodiscard]] bool ReadMember(const Json& object, const char* name, float& value);
[[nodiscard]] bool ReadMember(const Json& object, const char* name, std::string& value);
/// Visits each element of a member that is a list, with where it stands in the record (".Name[2]"). One of another
/// kind is noted in `parsed`, and visits nothing.
template <class Record, class Visit>
void ForEachElement(const Json& object, const char* name, Parsed<Record>& parsed, Visit visit) {
    const Json* list = FindMember(object, name);
    if (!list) return;
    if (!list->is_array()) return parsed.Drop(fmt::format(".{}", name));
    for (std::size_t index = 0; index < list->size(); ++index) {
        visit((*list)[index], fmt::format(".{}[{}]", name, index));
    }
}
/// Adds a member that the object does not hold yet, in time that does not grow with the members that it holds.
Json& AddMember(Json& object, std::string name, Json value);

}  // namespace Quorvil
