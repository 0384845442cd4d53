#pragma once

#include <vector>

#include "core/localization/language.h"
#include "core/prelude.h"

namespace Quorvil {

/// Holds the current language and the list of supported ones.
class LocalizationManager : public Component {
public:
    static constexpr const char* Path = "Data/LocalizationManager";

    /// The first that is found stays in use: the project's registered one, or else the template itself.
    static LocalizationManager& Instance();

    static Language CurrentLanguage() { return Instance()._current; }
    /// Raises `LanguageChanged` even when the language stays the same.
    static void SetCurrentLanguage(Language language);
    static const std::vector<Language>& Languages() { return Instance()._languages; }
    static Signal<Language>& LanguageChanged() { return Instance()._languageChanged; }

    void Describe(Fields& fields) override;
    /// Drops every listener.
    void Init() { _languageChanged.Clear(); }

private:
    Language _current = Language::English;
    std::vector<Language> _languages{Language::English, Language::Russian};
    Signal<Language> _languageChanged;
};

}  // namespace Quorvil
