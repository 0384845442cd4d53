#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// For source files only: the library is slow to compile.
namespace Quorvil {

using Json = nlohmann::ordered_json;

/// A discarded value for text that is not JSON, or is nested too deeply to be one of our records.
Json ParseJson(std::string_view text);
/// Without an indent, on one line.
std::string WriteJson(const Json& json, int indent = -1);

// Each leaves the value as it is when the object has no such member, and throws a `Json::exception` when that is of
// another kind. Numbers saturate.
void ReadMember(const Json& object, const char* name, bool& value);
void ReadMember(const Json& object, const char* name, int& value);
void ReadMember(const Json& object, const char* name, float& value);
void ReadMember(const Json& object, const char* name, std::string& value);
/// The elements of a member that is a list; none when there is no such member.
const Json::array_t& ListMember(const Json& object, const char* name);

}  // namespace Quorvil
