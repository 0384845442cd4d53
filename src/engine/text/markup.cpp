/*
 * Turns a text into a flat list of styled characters. ReadMarkup eats the text from the front, at
 * each turn either a tag, which changes the stacks in OpenTags, or a run of ordinary text, which
 * Append decodes and stamps with the tops of those stacks. ReadPlainText goes straight to Append
 * with no tags open.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/base/utf8.h"

namespace Engine {
namespace {

std::optional<float> ReadScale(std::string_view value, float size) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    int number = 0;
    // The number must fill the whole value, so 40px is refused. One too large for an int leaves
    // number at 0 and is refused too. At size 20, 40 gives 2 and 150% gives 1.5.
    if (std::from_chars(value.begin(), value.end(), number).ptr != value.end() || number <= 0) return std::nullopt;
    return static_cast<float>(number) / (isPercent ? 100 : size);
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // True even with nothing open, so a stray closing tag vanishes instead of showing as text.
    return true;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(float size) : _size(size) {}

    /// Takes what stands between angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") return Open<bool>(_bold, true);
        if (tag == "/b") return Close(_bold);
        if (tag.starts_with("color=")) return Open(_colors, Color::FromHex(value));
        if (tag == "/color") return Close(_colors);
        if (tag.starts_with("size=")) return Open(_scales, ReadScale(value, _size));
        if (tag == "/size") return Close(_scales);
        return false;
    }

    void Append(std::string_view text, std::vector<StyledCharacter>& characters) const {
        StyledCharacter styled{.Bold = !_bold.empty(), .Scale = _scales.empty() ? 1 : _scales.back()};
        if (!_colors.empty()) styled.Ink = _colors.back();
        for (const char32_t code : Utf8::Decode(text)) {
            styled.Code = code;
            characters.push_back(styled);
        }
    }

private:
    float _size;
    std::vector<bool> _bold;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    OpenTags(1).Append(text, characters);
    return characters;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    while (!text.empty()) {
        const size_t tagEnd = text.starts_with('<') ? text.find('>') : text.npos;
        if (tagEnd != text.npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
        } else {
            // Searching from 1 keeps a bracket that began no tag in the run, so at least one byte
            // is taken and the loop ends.
            const std::string_view run = text.substr(0, text.find('<', 1));
            tags.Append(run, characters);
            text.remove_prefix(run.size());
        }
    }
    return characters;
}

}  // namespace Engine
