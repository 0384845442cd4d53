#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. Lengths and prefixes count characters, not bytes.
namespace Engine::Utf8 {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
/// The first `count` characters, or all there are.
std::string_view Prefix(std::string_view text, int count);

}  // namespace Engine::Utf8
