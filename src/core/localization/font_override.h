#pragma once

#include <vector>

#include "core/localization/language.h"
#include "core/prelude.h"

namespace Quorvil {

struct LanguageSizeKvp {
    Quorvil::Language Language = Quorvil::Language::English;
    float Size = 0;
    bool BestFit = false;

    void Describe(Fields& fields);
};

/// Gives the text on its object a size of its own in some languages.
class FontOverride : public Component {
public:
    void Describe(Fields& fields) override;
    const LanguageSizeKvp* Find(Language language) const;

    std::vector<LanguageSizeKvp> Sizes;
};

}  // namespace Quorvil
