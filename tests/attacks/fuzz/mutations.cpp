/*
 * Damages a text either in its bytes or as JSON. The JSON way walks down from the root at random
 * until it changes one value. It also enters strings, so that a record stored as text inside
 * another is parsed, mutated and written back in its place. Text that cannot be parsed falls back
 * on the bytes.
 */
#include "attacks/fuzz/mutations.h"

#include "core/save/json.h"

namespace Quorvil::Attacks {
namespace {

// clang-format off
constexpr std::string_view Numbers[] = {
    "0", "1", "-1", "2", "3", "5", "30", "31", "32", "0.5", "-0.0", "1e-320", "2147483647", "-2147483648", "2147483648",
    "18446744073709551615", "3.5e38", "-1e308"};
constexpr std::string_view OtherValues[] = {
    "null", "true", "false", "[]", "{}", "[[]]", "[{}]", R"({"":{}})", R"("")", R"("nan")", R"("\u0000")", R"(" +1 ")"};
constexpr std::string_view Scraps[] = {
    "\"", "\\", "\\\"", "\\ud800", "\xff", "\xef\xbb\xbf", ",", ":", "=", "-", "e999", "99999999999", "\n", "}", "]",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["};
// clang-format on

void MutateText(std::string& text, Dice& dice) {
    if (text.starts_with('{') && !dice.OneIn(8)) return MutateJson(text, dice);
    if (dice.OneIn(3)) return MutateBytes(text, dice);
    text = dice.Pick(Numbers);
}

void MutateValue(Json& value, Dice& dice);

// The parent must not be empty, as a member is drawn from it; MutateValue checks this before the
// call.
void MutateMembers(Json& parent, Dice& dice) {
    const int size = static_cast<int>(parent.size());
    auto member = std::next(parent.begin(), dice.Range(0, size));
    // The values of the file's list hold far more than its keys.
    if (parent.contains("value") && !dice.OneIn(5)) member = parent.find("value");

    // About 8 in 100 members are removed, 84 are mutated further and 8 are doubled.
    if (dice.OneIn(12)) {
        parent.erase(member);
    } else if (!dice.OneIn(12)) {
        MutateValue(*member, dice);
    } else if (Json copy = *member; parent.is_array()) {
        // Inserts the copy taken beforehand, because growing the container may invalidate the
        // iterator to the member.
        parent.insert(std::next(parent.begin(), dice.Range(0, size)), copy);
    } else {
        // An object needs a key for the copy, so it gets a number's text, such as "31"; an
        // existing member of that name is overwritten.
        parent[std::string(dice.Pick(Numbers))] = copy;
    }
}

void MutateValue(Json& value, Dice& dice) {
    // Numbers change their kind more readily, one time in 4 against one in 15.
    const bool keepsItsKind = !dice.OneIn(value.is_number() ? 4 : 15);
    if (keepsItsKind && value.is_structured() && !value.empty()) return MutateMembers(value, dice);
    if (keepsItsKind && value.is_string()) return MutateText(value.get_ref<std::string&>(), dice);
    if (keepsItsKind && value.is_boolean()) {
        value = !value.get<bool>();
    } else {
        // Null and empty containers also arrive here when keepsItsKind is true, and then become a
        // number.
        value = ParseJson(keepsItsKind || dice.OneIn(4) ? dice.Pick(Numbers) : dice.Pick(OtherValues));
    }
}

}  // namespace

void MutateBytes(std::string& text, Dice& dice) {
    constexpr int LongestRun = 40;

    const int at = dice.Range(0, static_cast<int>(text.size()));
    // The run may reach past the end, where erase and substr clip it: in a text of 10 bytes,
    // position 7 and length 20 affect three.
    const int length = dice.Range(1, LongestRun);
    switch (dice.Range(0, 6)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(dice.Next())); break;
        case 1: text.erase(at, length); break;
        case 2: text.insert(at, text.substr(at, length)); break;
        case 3: text.resize(at); break;
        case 4: text.insert(at, dice.Pick(Numbers)); break;
        default: text.insert(at, dice.Pick(Scraps));
    }
}

void MutateJson(std::string& text, Dice& dice) {
    Json json = ParseJson(text);
    if (json.is_discarded()) return MutateBytes(text, dice);
    MutateValue(json, dice);
    text = WriteJson(json);
}

}  // namespace Quorvil::Attacks
