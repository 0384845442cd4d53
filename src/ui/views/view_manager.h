#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "ui/views/labelled_view.h"

namespace Quorvil {

/// Holds the views of one screen, listed in data under `Views`, and shows one of them at a time.
template <class TLabel>
class VIewManager : public Component {
public:
    using View = LabelledView<TLabel>;

    void Describe(Fields& fields) override { fields.Optional("Views", _views); }
    virtual void Initialize() {}

    /// Sets every view up and hides it. None shows until the first `Set`.
    void Setup() {
        BuildIndex();
        for (const auto& [label, view] : _index) {
            view->Init(*this);
            view->ForceHide();
        }
    }

    /// Fades from the current view to another; forced, it switches at once and hides all the rest too.
    void Set(TLabel label, bool force = false) {
        View& next = ViewOf(label);
        ViewOf(_currentState).SwitchOff(force);
        next.SwitchOn(force);
        _currentState = label;
        if (force) HideAllBut(&next);
    }

    /// Null when the label's view is of another class. Throws when it has none.
    template <class TView>
    TView* GetView(TLabel label) const {
        return dynamic_cast<TView*>(&ViewOf(label));
    }

    TLabel CurrentState() const { return _currentState; }
    int Count() const { return static_cast<int>(_views.size()); }
    const std::map<TLabel, Ref<View>>& GetIndex() const { return _index; }

    /// Throws for a view of another screen, and for two views with one label.
    void BuildIndex() {
        _index.clear();
        std::erase_if(_views, [](const Ref<BaseView>& view) { return !view; });
        for (const Ref<BaseView>& entry : _views) {
            auto& view = dynamic_cast<View&>(*entry);
            if (!_index.emplace(view.Label, &view).second) {
                throw std::invalid_argument(fmt::format("Two views are labelled {}", EnumName(view.Label)));
            }
        }
    }

    /// For previewing a layout: shows that view alone, without making it the current one.
    void SetEditor(TLabel label) {
        BuildIndex();
        if (!_index.contains(label)) return;
        HideAllBut(nullptr);
        ViewOf(label).ForceShow();
    }

    /// Adds the views below this object that are not listed yet.
    void FindInChildren() {
        for (const Ref<BaseView>& view : Object().template GetAllInChildren<BaseView>()) {
            if (std::ranges::find(_views, view.Get(), &Ref<BaseView>::Get) != _views.end()) continue;
            Log::Info("Detected {}", view->Object().Name());
            _views.push_back(view);
        }
    }

private:
    View& ViewOf(TLabel label) const {
        const auto found = _index.find(label);
        if (found == _index.end()) throw std::out_of_range(fmt::format("No view is labelled {}", EnumName(label)));
        return *found->second;
    }

    void HideAllBut(const View* kept) {
        for (const auto& [label, view] : _index) {
            if (view != kept) view->ForceHide();
        }
    }

    std::vector<Ref<BaseView>> _views;
    std::map<TLabel, Ref<View>> _index;
    TLabel _currentState{};
};

}  // namespace Quorvil
