#pragma once

#include <vector>

#include "core/context/i_service.h"
#include "core/localization/language.h"
#include "core/prelude.h"

namespace Engine {
class TextBase;
}

namespace Quorvil {

/// Gives the scene's texts the font and size of the current language, after every scene load and change of language.
class FontUpdater : public Component, public IService {
public:
    void Initialize() override;
    /// Collects the texts, once for each scene. Those made later keep their fonts.
    void Init();
    void SetFont(Language language);

private:
    /// A text as it was authored.
    struct Collected {
        Ref<TextBase> Text;
        float NormalSize;
        bool BestFit;
        bool IsRich;
    };

    void OnSceneLoaded();

    std::vector<Collected> _texts;
    bool _sceneInit = false;
};

}  // namespace Quorvil
