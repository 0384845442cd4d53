/*
 * Assigns English texts to speakers and plans the recordings. Speakers and pronunciations of all
 * the files are read first, so that a rule or clip may use those of another file. A rule makes one
 * recording for each text key that its pattern matches, while a clip lists its keys and joins
 * their texts into one recording. Both end in Add, which looks up the speaker and the loudness
 * while planning and leaves the speaking to the job.
 */
#include <fmt/format.h>
#include <fnmatch.h>

#include "bake/editing.h"
#include "bake/files.h"
#include "bake/loudness.h"
#include "bake/plan.h"
#include "bake/speaker.h"

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr const char* VoicesGroup = "Voices";

std::string WithoutTags(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '<' that is never closed counts as plain text: "3 < 4" stays whole, while "a
        // <b>dark</b> night" loses both tags.
        const size_t tagEnd = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (tagEnd != std::string::npos) {
            // The loop's own increment then steps over the '>'.
            i = tagEnd;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty string is found at every position, so the loop would never end.
    if (from.empty()) return;
    // Goes on behind the replacement, so that turning "Ka" into "Kah" does not find its own result
    // again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

/// Decides who says which of the English texts.
class Casting {
public:
    Casting(const Sources& sources, Jobs& jobs)
        : _sources(sources), _jobs(jobs), _texts(sources.Data / "Texts/English.yaml") {}

    void ReadSpeakers(const SourceFile& file) {
        // Checks the top-level keys for ReadRules and ReadClips as well, which do not repeat it.
        file.AllowKeys(file.Root(), {"Speakers", "Pronunciation", "Rules", "Clips"});
        for (const auto& entry : file.Root()["Speakers"]) {
            _speakers.emplace(entry.first.Scalar(), Speaker(file, entry.second));
        }
        for (const auto& entry : file.Root()["Pronunciation"]) {
            _pronunciation.emplace_back(entry.first.Scalar(), file.Read<std::string>(entry.second));
        }
    }

    void ReadRules(const SourceFile& file) {
        for (const auto& rule : file.Root()["Rules"]) {
            file.AllowKeys(rule, {"Keys", "Speaker"});
            const auto pattern = file.Required<std::string>(rule, "Keys");
            for (const auto& text : _texts.Root()) {
                const std::string& key = text.first.Scalar();
                // Without flags a '*' also matches dots, so "Intro.*" takes in "Intro.Gate.Mira".
                if (fnmatch(pattern.c_str(), key.c_str(), 0) != 0) continue;
                // By default the last part of the key names the speaker: "Intro.Gate.Mira" gives
                // "Mira". In a key without a dot, npos + 1 wraps to 0 and the whole key is the
                // name.
                const auto speaker = file.Optional(rule, "Speaker", key.substr(key.rfind('.') + 1));
                Add(key, speaker, {Spoken(text.second)}, _texts.Where(text.first));
            }
        }
    }

    void ReadClips(const SourceFile& file) {
        for (const auto& entry : file.Root()["Clips"]) {
            const YAML::Node& clip = entry.second;
            file.AllowKeys(clip, {"Keys", "Speaker"});
            std::vector<std::string> phrases;
            for (const auto& key : file.Required<std::vector<std::string>>(clip, "Keys")) {
                if (!_texts.Root()[key]) file.Fail(clip, "no English text '" + key + "'");
                phrases.push_back(Spoken(_texts.Root()[key]));
            }
            Add(entry.first.Scalar(), file.Required<std::string>(clip, "Speaker"), phrases, file.Where(clip));
        }
    }

private:
    std::string Spoken(const YAML::Node& text) const {
        // Tags go first, so that a word with markup inside it still matches its pronunciation.
        std::string words = WithoutTags(_texts.Read<std::string>(text));
        // The entries apply in the order read, each to the result of those before it.
        for (const auto& [written, said] : _pronunciation) ReplaceAll(words, written, said);
        return words;
    }

    void Add(const std::string& name, const std::string& speakerName, const std::vector<std::string>& phrases,
             const std::string& origin) {
        const auto found = _speakers.find(speakerName);
        if (found == _speakers.end()) throw std::runtime_error(fmt::format("{}: no speaker '{}'", origin, speakerName));
        const float loudness = _sources.LoudnessOf(VoicesGroup, origin);
        // Captures copies, because the job runs after the Casting and its speakers are gone.
        const auto make = [speaker = found->second, phrases, loudness](const fs::path& result) {
            Sound sound = speaker.Say(phrases, result.parent_path());
            FinishTail(sound);
            SetLoudness(sound, loudness);
            sound.Save(result);
        };
        // The recipe holds the phrases as spoken, so a change to the tags alone leaves it as it
        // was.
        _jobs.push_back({
            .Output = "Audio/Voices/" + name + ".ogg",
            .Origin = origin,
            .Recipe = fmt::format("{} {}\n{}", loudness, found->second.Recipe(), fmt::join(phrases, "\n")),
            .Group = VoicesGroup,
            .Make = make,
        });
    }

    const Sources& _sources;
    Jobs& _jobs;
    SourceFile _texts;
    std::map<std::string, Speaker> _speakers;
    std::vector<std::pair<std::string, std::string>> _pronunciation;
};

}  // namespace

void PlanVoices(const Sources& sources, Jobs& jobs) {
    std::vector<SourceFile> files;
    for (const fs::path& path : FindFiles(sources.Data / "Audio", "Voices*.yaml")) files.emplace_back(path);
    // Building a Casting reads the English texts, which are not needed when there are no voice
    // files.
    if (files.empty()) return;

    Casting casting(sources, jobs);
    for (const SourceFile& file : files) casting.ReadSpeakers(file);
    for (const SourceFile& file : files) {
        casting.ReadRules(file);
        casting.ReadClips(file);
    }
}

}  // namespace Bake
