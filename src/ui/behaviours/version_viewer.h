#pragma once

#include "core/prelude.h"

namespace Engine {
class TextBase;
}  // namespace Engine

namespace Quorvil {

/// Shows the build's number, which is what follows the release in the game's version.
class VersionViewer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<TextBase> _versionText;
};

}  // namespace Quorvil
