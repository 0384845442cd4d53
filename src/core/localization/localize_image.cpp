/*
 * Shows the sprite that stands at the current language's place in `PictureOrder`, and chooses
 * again on each change of language while the component is enabled.
 */
#include "core/localization/localization_manager.h"
#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"

namespace Quorvil {

/// Keeps the image on its object in the current language.
class LocalizeImage : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("Sprites", _sprites).NotEmpty(); }

private:
    /// The order of `_sprites`. Any other language shows the first.
    static constexpr std::array PictureOrder{Language::English, Language::Russian, Language::German, Language::Spanish,
                                             Language::ChineseSimplified};

    void OnEnable() override {
        LocalizationManager::LanguageChanged().Subscribe(this, &LocalizeImage::Refresh);
        // Changes made while it was disabled were not heard, so the picture may be out of date.
        Refresh();
    }
    void Start() override { Refresh(); }
    void OnDisable() override { LocalizationManager::LanguageChanged().Unsubscribe(this); }

    void Refresh() {
        const auto found = std::ranges::find(PictureOrder, LocalizationManager::CurrentLanguage());
        // The place in the list counts, not the enum's value: `ChineseSimplified` is 40 but takes
        // sprite 4.
        const std::size_t position = found == PictureOrder.end() ? 0 : found - PictureOrder.begin();
        // With two sprites, German asks for place 2 and the image keeps what it shows.
        if (position < _sprites.size()) Object().Require<Image>().SetSprite(_sprites[position]);
    }

    std::vector<Ref<Sprite>> _sprites;
};

REGISTER_TYPE(LocalizeImage);

}  // namespace Quorvil
