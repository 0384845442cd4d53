#pragma once

#include "core/prelude.h"
#include "engine/canvas/events/handlers.h"

namespace Engine {
class GraphicMaterial;
class Image;
class TextBase;
}  // namespace Engine

namespace Quorvil {

class Node;
class UpgradesTab;
class UpgradeTree;

/// One node of the upgrade tree above it, with that node's icon and title.
class UpgradeButton : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    void Describe(Fields& fields) override;

    void GenerateId();
    void Setup(UpgradesTab& tab);
    void Set(bool open, bool bought);
    /// The frame blinks for as long as the button is the selected one of its page.
    void StartBlinking();
    void StopBlinking();

    void OnPointerEnter(const PointerEvent& event) override { ShowHover(true); }
    void OnPointerExit(const PointerEvent& event) override { ShowHover(false); }

    UpgradeTree& Tree() const;
    Quorvil::Node& Node() const;

    std::string Id;  ///< A GUID, for tools to tell buttons apart by.
    int NodeId = 0;
    // The state last shown.
    bool Open = false;
    bool Bought = false;

private:
    void ShowHover(bool hovered);
    Routine Blink();

    Ref<SceneObject> _tooltip;  ///< Holds the title, and is shown while hovered.
    Ref<TextBase> _titleText;
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Image> _frame;
    Ref<Image> _lock;
    Ref<GraphicMaterial> _normal;
    Ref<GraphicMaterial> _disabled;
    float _blinkDuration = 2;  ///< Seconds each way.
    Color _hoverColor;
    Color _blinkFirstColor;
    Color _blinkSecondColor;

    RoutineHandle _blinkRoutine;
    bool _selected = false;
};

}  // namespace Quorvil
