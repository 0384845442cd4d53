#include "engine/assets/preferences.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/assets/data_node.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A key and its value, written so that the key reads back as itself: plain where YAML takes it as that text, else
/// in double quotes, and as an explicit key where it is too long for YAML to take it in the short form.
std::string Entry(std::string_view key, int value) {
    constexpr std::size_t LongestShortKey = 1024;
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    };
    // A leading mark can begin a list or end the document, and these words are read as no key at all.
    const bool isNull = key == "null" || key == "Null" || key == "NULL";
    std::string text;
    if (!key.empty() && key.front() != '-' && key.front() != '.' && !isNull && std::ranges::all_of(key, isPlain)) {
        text = key;
    } else {
        text = '"';
        for (const char c : key) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                text += fmt::format("\\x{:02x}", c);
            } else {
                text += c;
            }
        }
        text += '"';
    }
    return text.size() > LongestShortKey ? fmt::format("? {}\n: {}\n", text, value)
                                         : fmt::format("{}: {}\n", text, value);
}

struct PreferenceFile {
    std::filesystem::path Path = World::Options().PlayerFolder / "preferences.yaml";
    std::map<std::string, int, std::less<>> Values;
    /// Whether the file may be written: not while it holds what could be neither read nor kept aside.
    bool IsWritable = true;

    PreferenceFile() {
        std::optional<std::string> text;
        std::filesystem::perms permissions{};
        try {
            if (!Files::Exists(Path)) return;
            text = Files::Read(Path, &permissions);
            const DataNode data = DataNode::Parse(*text, Path);
            // Each entry that can be read is kept, and the first that cannot is the one the warning names.
            std::optional<DataError> unread;
            for (const DataNode& entry : data.AsMap()) {
                try {
                    Values[entry.Key()] = entry.AsInt();
                } catch (const DataError& failure) {
                    if (!unread) unread = failure;
                }
            }
            if (unread) throw *unread;
        } catch (const std::exception& failure) {
            Log::Warning("The preferences could not be read: {}{}", failure.what(), KeepAside(text, permissions));
        }
    }

    /// A later save would write over what could not be read, so that is copied first. The file is then written
    /// afresh with what could be read, lest the next start find it unreadable again. What cannot be copied is left as
    /// it is until the game ends, and so is what a link leads to, which may be another program's file.
    std::string KeepAside(const std::optional<std::string>& text, std::filesystem::perms permissions) {
        std::string failure;
        std::error_code notALink;
        if (text && std::filesystem::is_symlink(Path, notALink)) {
            failure = fmt::format(", and {} may be another program's file", Files::Named(Path));
        } else if (text) {
            try {
                const std::filesystem::path copy = Files::WriteNew(Path.string() + ".unreadable", *text, permissions);
                Save();
                return fmt::format(". The file was kept as {}", copy.string());
            } catch (const std::exception& notKept) {
                failure = fmt::format(", nor kept aside: {}", notKept.what());
            }
        }
        IsWritable = false;
        return failure + ". The file is left as it is, and what is set until the game ends is not saved";
    }

    void Save() const {
        if (!IsWritable) return;
        std::string text;
        for (const auto& [key, value] : Values) text += Entry(key, value);
        try {
            Files::Replace(Path, text);
        } catch (const std::exception& failure) {
            Log::Warning("The preferences could not be saved: {}", failure.what());
        }
    }
};

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto& values = World::Get<PreferenceFile>().Values;
    const auto found = values.find(key);
    return found == values.end() ? defaultValue : found->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    PreferenceFile& file = World::Get<PreferenceFile>();
    const auto [entry, added] = file.Values.emplace(key, value);
    if (added || std::exchange(entry->second, value) != value) file.Save();
}

}  // namespace Engine
