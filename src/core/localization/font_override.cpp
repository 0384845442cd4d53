/*
 * Reads the sizes from data and finds the one for a language by searching the list from its front.
 */
#include "core/localization/font_override.h"

#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(FontOverride);

void LanguageSizeKvp::Describe(Fields& fields) {
    fields.Required("Language", Language);
    fields.Required("Size", Size).Positive();
    fields.Optional("BestFit", BestFit);
}

void FontOverride::Describe(Fields& fields) {
    fields.Required("Sizes", Sizes);
}

// Of two entries for one language the first wins. The pointer leads into `Sizes`, so it holds only
// until that list changes.
const LanguageSizeKvp* FontOverride::Find(Language language) const {
    const auto found = std::ranges::find(Sizes, language, &LanguageSizeKvp::Language);
    return found == Sizes.end() ? nullptr : &*found;
}

}  // namespace Quorvil
