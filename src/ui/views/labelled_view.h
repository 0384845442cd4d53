#pragma once

#include "engine/assets/fields.h"
#include "ui/views/base_view.h"

namespace Quorvil {

template <class TLabel>
class VIewManager;

/// The view of one state of a view manager. A subclass that overrides `Describe` calls this class's too.
template <class TLabel>
class LabelledView : public BaseView {
public:
    void Describe(Fields& fields) override { fields.Required("Label", Label); }

    void Init(VIewManager<TLabel>& controller) {
        Controller = &controller;
        BaseView::Init();
    }
    /// Has the manager fade to another view.
    void Set(TLabel label) { Controller->Set(label, false); }

    TLabel Label{};

protected:
    void Update() override {
        if (IsBackPressed()) OnBack();
    }

    Ref<VIewManager<TLabel>> Controller;
};

}  // namespace Quorvil
