/*
 * Chooses the game's language from the locale variables of the environment, by matching the start
 * of the locale's name.
 */
#include "core/localization/language.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace Quorvil {
namespace {

// The first variable that is set and not empty decides alone, in the order of precedence that
// POSIX gives them.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

Language SystemLanguage() {
    constexpr std::pair<std::string_view, Language> Locales[] = {
        {"en_", Language::English},
        {"ru_", Language::Russian},
        {"de_", Language::German},
        {"es_", Language::Spanish},
        {"zh_CN", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
    };
    // "de_AT.UTF-8" gives German. Chinese needs its region, so "zh_TW" gives `Unknown`, as do "C"
    // and a bare "en".
    for (const auto& [prefix, language] : Locales) {
        if (LocaleName().starts_with(prefix)) return language;
    }
    return Language::Unknown;
}

}  // namespace Quorvil
