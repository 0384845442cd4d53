/*
 * Writes the game's version, without its first three characters, into a text at start.
 */
#include "ui/behaviours/version_viewer.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"

namespace Quorvil {

REGISTER_TYPE(VersionViewer);

void VersionViewer::Describe(Fields& fields) {
    fields.Required("VersionText", _versionText);
}

void VersionViewer::Start() {
    constexpr std::size_t ReleaseLength = 3;
    // A version of "1.0123" shows "build 123". One shorter than three characters makes substr
    // throw.
    _versionText->SetText(fmt::format("build {}", std::string_view(QUORVIL_VERSION).substr(ReleaseLength)));
}

}  // namespace Quorvil
