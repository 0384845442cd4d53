#pragma once

#include "core/prelude.h"
#include "ui/overlays/overlay_pool.h"

namespace Engine {
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

/// A number that rises from a place, faces the player and fades, in game time.
class MoneyOverlay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides its texts.
    void Init();
    /// The zero vector stands for where the popup is now.
    void Show(Vec3 position, int money, bool withDrone);
    /// Follows `anchor` as it rises.
    void Show(SceneObject& anchor, int money);
    void ShowSP(Vec3 position, int sp);
    void ShowDamage(Vec3 position, float damage);

    float Height = 0.3f;  ///< Metres.
    float Duration = 1;
    Color IncomeColor;
    Color KilledWithDrone = Colors::Green;
    Color ExpenseColor;

private:
    struct Flight {
        Ref<TextBase> Label;
        Color Tint;
        Vec3 From{0};
        Vec3 To{0};
        Ref<SceneObject> Anchor;  ///< While there is one, it stands in for both points.
        bool Drifts = false;      ///< `To` stays above the popup, so that it rises ever faster.
        float Scale = 1;
        float Age = 0;  ///< A share of the duration.
    };

    void Awake() override;
    void LateUpdate() override;
    void ShowAmount(Flight flight, int money);
    void Launch(Flight flight, std::string_view text);
    void Place();

    Ref<TextBase> _moneyText;
    Ref<TextBase> _spText;  ///< Optional, like its icon.
    Ref<Image> _spIcon;
    float _designDistance = 1.5f;  ///< From further away than this the popup grows, so that it stays readable.

    Color _spColor;
    Flight _flight;
};

class MoneyOverlayPool : public OverlayPool<MoneyOverlay> {
public:
    using OverlayPool::OverlayPool;

private:
    MoneyOverlay& CreateInstance() override;
};

}  // namespace Quorvil
