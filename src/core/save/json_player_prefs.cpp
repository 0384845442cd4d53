/*
 * Holds the player's preferences as a list of key and text pairs, loaded from a JSON file in the
 * constructor and written back only by `Save`. Numbers are kept as text and parsed at each
 * reading. The bytes first read are held in `_asRead` until content that cannot be read makes
 * `KeepUnreadable` copy them aside, and `_onDisk` lets `Save` skip a write that would change
 * nothing.
 */
#include "core/save/json_player_prefs.h"

#include <charconv>
#include <stdexcept>

#include "core/prelude.h"
#include "core/save/json.h"
#include "core/save/save_cipher.h"
#include "engine/platform/files.h"

namespace Quorvil {
namespace {

constexpr const char* ListName = "playerPrefs";

// Takes the text only if all of it is one number that fits. " +42\n" is trimmed to "42" and gives
// 42, while "12abc", "1.5" as an int, "99999999999" as an int and blank text give nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // For blank text the search gives `npos`, and adding 1 wraps it to 0, which leaves an empty
    // view.
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // `from_chars` accepts neither leading blanks nor a plus sign.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

JsonPlayerPrefs::JsonPlayerPrefs(std::filesystem::path savePath, bool encrypt) : _savePath(std::move(savePath)) {
    // With no file the list starts empty and `_onDisk` holds nothing, so the first `Save` writes.
    if (!Files::Exists(_savePath)) return;
    _asRead = _onDisk = Files::Read(_savePath, &_status);
    // Plain JSON is tried first even when `encrypt` is set, so a plain file still loads. A failed
    // decryption becomes empty text, which `Parse` refuses.
    if (Parse(*_onDisk) || (encrypt && Parse(Decrypt(*_onDisk).value_or("")))) {
        if (_unreadEntry) KeepUnreadable(*_unreadEntry);
        return;
    }
    // What a link leads to may be another program's file, so it is written through only where it was read as ours.
    std::error_code notALink;
    if (std::filesystem::is_symlink(_savePath, notALink)) {
        throw std::runtime_error(fmt::format("cannot read {}, which is not in the game's form, so it is left as it is",
                                             Files::Named(_savePath)));
    }
    KeepUnreadable("its content");
}

// Replaces the list only once the whole text has been gone through, so a failed attempt leaves the
// members as they were for the next one.
bool JsonPlayerPrefs::Parse(std::string_view text) try {
    const Json json = ParseJson(text);
    std::vector<PlayerPref> entries;
    std::optional<std::string> unread;
    // Text that is not JSON, a missing list and one of another kind all throw here, and the
    // handler below turns that into false.
    const Json::array_t& list = json.at(ListName).get_ref<const Json::array_t&>();
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto textOf = [&entry = list[index]](const char* member) -> const std::string* {
            const auto found = entry.is_object() ? entry.find(member) : entry.end();
            return found != entry.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
        };
        // An entry that is not a key and a text costs that entry alone, as a value of another kind in a record does.
        const std::string* key = textOf("key");
        const std::string* value = textOf("value");
        if (key && value) {
            entries.push_back({*key, *value});
        } else if (!unread) {
            // Names the first bad entry only, such as "playerPrefs[2]" for the third. One name is
            // enough, as the whole file is copied.
            unread = fmt::format("{}[{}]", ListName, index);
        }
    }
    playerPrefs = std::move(entries);
    _unreadEntry = std::move(unread);
    return true;
} catch (const Json::exception&) {
    return false;
}

void JsonPlayerPrefs::KeepUnreadable(std::string_view what) {
    // Empty when there was no file or a copy has been made, so one load leaves at most one copy.
    if (!_asRead) return;
    const auto copy = Files::WriteNew(_savePath.string() + ".unreadable", *_asRead, &_status);
    _asRead.reset();
    Log::Warning("{}: {} cannot be read. The file was kept as {}", _savePath.string(), what, copy.string());
}

void JsonPlayerPrefs::RemoveUnreadableInts(const std::function<bool(std::string_view key)>& holdsInt) {
    const auto isUnreadable = [&](const PlayerPref& entry) {
        return holdsInt(entry.key) && !ParseNumber<int>(entry.value);
    };
    const auto first = std::ranges::find_if(playerPrefs, isUnreadable);
    if (first == playerPrefs.end()) return;
    // Comes before the removal, since the next `Save` would otherwise lose the old values for
    // good.
    KeepUnreadable(first->key);
    std::erase_if(playerPrefs, isUnreadable);
}

std::string JsonPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    // If the file gave a key twice, the first entry is the one read here and changed by
    // `SetString`.
    const auto found = std::ranges::find(playerPrefs, key, &PlayerPref::key);
    return found == playerPrefs.end() ? std::string(defaultValue) : found->value;
}

int JsonPlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    // A missing key gives empty text, which does not parse, so it ends in the default just as a
    // malformed value does.
    return ParseNumber<int>(GetString(key, "")).value_or(defaultValue);
}

float JsonPlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    std::string text = GetString(key, "");
    // "1,234.5" becomes "1234.5".
    std::erase(text, ',');  // Thousands may be grouped.
    return ParseNumber<float>(text).value_or(defaultValue);
}

void JsonPlayerPrefs::SetString(std::string_view key, std::string value) {
    const auto found = std::ranges::find(playerPrefs, key, &PlayerPref::key);
    if (found == playerPrefs.end()) {
        playerPrefs.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void JsonPlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void JsonPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

bool JsonPlayerPrefs::HasKey(std::string_view key) const {
    return std::ranges::count(playerPrefs, key, &PlayerPref::key) > 0;
}

void JsonPlayerPrefs::DeleteKey(std::string_view key) {
    // Removes every entry with the key, as a duplicate left behind would come to light in the next
    // reading.
    std::erase_if(playerPrefs, [&](const PlayerPref& entry) { return entry.key == key; });
}

// Matches the text anywhere in a key, so an empty one removes all the entries.
void JsonPlayerPrefs::DeleteKeyContains(std::string_view key) {
    std::erase_if(playerPrefs, [&](const PlayerPref& entry) { return entry.key.find(key) != std::string::npos; });
}

void JsonPlayerPrefs::Save() {
    Json json;
    Json& entries = json[ListName] = Json::array();
    for (const auto& [key, value] : playerPrefs) entries.push_back({{"key", key}, {"value", value}});
    // Bytes that are not valid UTF-8 are written as replacement characters instead of making the
    // save throw.
    std::string text = WriteJson(json, 2);
    if (_encrypt) text = Encrypt(text);
    // Added before the comparison, because `_onDisk` holds the file's content with its newline.
    text += '\n';

    if (text == _onDisk) return;
    Files::Replace(_savePath, text);
    // Set only after the write, so that if `Replace` throws, the next `Save` tries again.
    _onDisk = std::move(text);
}

std::string JsonPlayerPrefs::Encrypt(std::string_view plainString) {
    return SaveCipher::Instance().Encipher(plainString);
}

std::optional<std::string> JsonPlayerPrefs::Decrypt(std::string_view encryptedString) {
    return SaveCipher::Instance().Decipher(encryptedString);
}

}  // namespace Quorvil
