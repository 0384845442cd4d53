#pragma once

#include <map>
#include <string>

#include "core/localization/language.h"

namespace Engine {
class DataNode;
}

namespace Quorvil {

/// One phrase in every language. In data it is a key of the files under "Texts", or a map from language to text.
class LocalizedString {
public:
    static const std::string MissingLocalization;

    void Read(const Engine::DataNode& node);

    /// `MissingLocalization` when the language has no text, or an empty one.
    const std::string& GetText(Language language) const;
    const std::string& GetLocalizedText() const;
    const std::string& GetDefaultText() const { return GetText(Language::English); }
    /// For a tool that edits phrases: gives each supported language that has no text an empty one to fill in.
    void Init();
    void Validate() { Init(); }

    /// Whether data gave it no phrase at all.
    bool IsEmpty() const { return _key.empty() && _texts.empty(); }

private:
    std::string _key;
    std::map<Language, std::string> _texts;
};

}  // namespace Quorvil
