/*
 * Converts between UTF-8 bytes and code points. Decoding, counting and cutting all go through
 * `TakeCharacter`, so they agree on where a character ends, even in broken text. Each call takes
 * at least one byte, which lets the loops end.
 */
#include "engine/base/utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t Replacement = 0xfffd;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: 0xe2 is 11100010, so 3 bytes, while a single
    // one marks a continuation byte.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return Replacement;
    char32_t character = lead & (0x7f >> bytes);
    for (int i = 1; i < bytes; ++i) {
        // The offending byte stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC passes two of the tests, so two bytes follow the lead: 0xe2 0x82 0xac.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr unsigned Leads[] = {0x00, 0xc0, 0xe0, 0xf0};
        text += static_cast<char>(Leads[following] | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Engine::Utf8
