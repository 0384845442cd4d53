#pragma once

#include <vector>

#include "core/prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvil {

/// How a pad shows the state of its tower on the tower's own surfaces. Renderers that are gone are skipped.
class TowerFinish {
public:
    /// Takes a new tower's renderers, and fits the dissolve to the height at which it stands.
    void Attach(const SceneObject& tower);

    /// Nothing of the tower shows at 0, and all of it at 1.
    void SetDissolve(float t);
    void SetDissolveGlow(Color color);
    void SetEmission(bool on);
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

private:
    template <class Action>
    void ForEach(Action action);

    std::vector<Ref<MeshRenderer>> _renderers;
    Color _tint;
};

}  // namespace Quorvil
