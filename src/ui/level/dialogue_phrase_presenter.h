#pragma once

#include "core/prelude.h"

namespace Engine {
class Image;
class Sprite;
class TextBase;
}  // namespace Engine

namespace Quorvil {

/// One side's speaker box of the dialogue view.
class DialoguePhrasePresenter : public Component {
public:
    void Describe(Fields& fields) override;
    /// Without an icon there is no portrait.
    void SetSpeaker(Sprite* icon, std::string_view name);

    Ref<TextBase> Name;
    Ref<TextBase> Text;
    Ref<Image> Avatar;
};

}  // namespace Quorvil
