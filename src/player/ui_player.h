#pragma once

#include "player/base_player.h"

namespace Quorvil {

class MenuPointerModule;

/// The rig of the menus, the map, the loading screen and the cutscenes. The hand that last pressed a button points.
class UIPlayer : public BasePlayer {
public:
    void Describe(Fields& fields) override;

    bool AnyLeft() const { return Input->AnyDown(OVRInput::Controller::LTouch); }
    bool AnyRight() const { return Input->AnyDown(OVRInput::Controller::RTouch); }
    bool AnyPressed();

    /// Nothing in a rig without lasers.
    Ref<ControllerLine> ActiveLine;

private:
    void Start() override;
    void Update() override;

    void Initialize(bool vr);
    void HideAll();
    void PointWith(Hand hand);
    void OnFocus(bool focus);

    Ref<MenuPointerModule> _inputModule;
    Ref<SceneObject> _hands;  ///< Switched off by `_hideAll`.
    bool _hideAll = false;
    Color _lineColor = Colors::White;
    bool _init = false;
};

}  // namespace Quorvil
