/*
 * Resolves a phrase to its text in a language. Texts written out in the data are looked at first,
 * then the world's `TextCatalog` by key, which reads each language's file once. Whatever is absent
 * or empty in the end shows as `MissingLocalization`.
 */
#include "core/localization/localized_string.h"

#include <unordered_map>

#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Quorvil {
namespace {

/// The text files, each read when its language is first needed.
class TextCatalog {
public:
    const std::string* Find(Language language, const std::string& key) {
        const auto [entry, isNew] = _languages.try_emplace(language);
        // A language without a file keeps its empty map, so the file is not looked for again.
        if (isNew) Read(language, entry->second);
        const auto found = entry->second.find(key);
        return found == entry->second.end() ? nullptr : found->second;
    }

private:
    using Texts = std::unordered_map<std::string_view, const std::string*>;

    static void Read(Language language, Texts& texts) {
        const std::string path = fmt::format("Texts/{}", EnumName(language));
        if (!Assets::FindFile(path + ".yaml")) return;
        // Only views and pointers are stored, so the data that was read must stay in memory as
        // long as the catalog.
        for (const DataNode& text : Assets::ReadData(path).AsMap()) texts[text.Key()] = &text.AsString();
    }

    std::map<Language, Texts> _languages;
};

}  // namespace

const std::string LocalizedString::MissingLocalization = "???????MISSING TEXT?????????";

void LocalizedString::Read(const DataNode& node) {
    *this = {};
    if (!node.IsScalar()) {
        _texts = ReadValue<std::map<Language, std::string>>(node);
        return;
    }
    _key = node.AsString();
    // Only English is checked on reading. A gap in another language shows up later, in `GetText`.
    if (!World::Get<TextCatalog>().Find(Language::English, _key))
        node.Fail(fmt::format("there is no text \"{}\"", _key));
}

void LocalizedString::Init() {
    for (const Language language : LocalizationManager::Languages()) {
        // `try_emplace` leaves a text that is already there untouched.
        if (!World::Get<TextCatalog>().Find(language, _key)) _texts.try_emplace(language);
    }
}

const std::string& LocalizedString::GetText(Language language) const {
    const auto own = _texts.find(language);
    // An entry of its own hides the catalog even when it is empty, and then gives
    // `MissingLocalization`. The result is a reference, good only while this phrase and the
    // catalog keep that text.
    const std::string* text = own != _texts.end() ? &own->second : World::Get<TextCatalog>().Find(language, _key);
    return text && !text->empty() ? *text : MissingLocalization;
}

const std::string& LocalizedString::GetLocalizedText() const {
    return GetText(LocalizationManager::CurrentLanguage());
}

}  // namespace Quorvil
