#pragma once

#include "core/localization/localized_string.h"
#include "core/prelude.h"

namespace Quorvil {

/// Keeps the text on its object in the current language. Without `Data` it leaves the text alone.
class LocalizeText : public Component {
public:
    void Describe(Fields& fields) override;
    void Refresh();

    LocalizedString Data;

private:
    void OnEnable() override;
    void Start() override { Refresh(); }
    void OnDisable() override;
};

}  // namespace Quorvil
