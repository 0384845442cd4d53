#include "engine/assets/preferences.h"

#include <map>
#include <optional>
#include <utility>

#include <yaml-cpp/yaml.h>

#include "engine/assets/data_node.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct PreferenceFile {
    std::filesystem::path Path = World::Options().PlayerFolder / "preferences.yaml";
    std::map<std::string, int, std::less<>> Values;
    /// Whether the file may be written: not while it holds what could be neither read nor kept aside.
    bool IsWritable = true;

    PreferenceFile() {
        std::optional<std::string> text;
        struct stat status {};
        try {
            if (!Files::Exists(Path)) return;
            text = Files::Read(Path, &status);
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
            Log::Warning("The preferences could not be read: {}{}", failure.what(), KeepAside(text, status));
        }
    }

    /// A later save would write over what could not be read, so that is copied first. The file is then written
    /// afresh with what could be read, lest the next start find it unreadable again. What cannot be copied is left as
    /// it is until the game ends, and so is what a link leads to, which may be another program's file.
    std::string KeepAside(const std::optional<std::string>& text, const struct stat& status) {
        std::string failure;
        std::error_code notALink;
        if (text && std::filesystem::is_symlink(Path, notALink)) {
            failure = fmt::format(", and {} may be another program's file", Files::Named(Path));
        } else if (text) {
            try {
                const std::filesystem::path copy = Files::WriteNew(Path.string() + ".unreadable", *text, &status);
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
        // The emitter writes each key plain where it reads back as the same text, else quoted or as a long key.
        YAML::Emitter text;
        text << YAML::BeginMap;
        for (const auto& [key, value] : Values) text << YAML::Key << key << YAML::Value << value;
        text << YAML::EndMap;
        try {
            Files::Replace(Path, fmt::format("{}\n", text.c_str()));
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
