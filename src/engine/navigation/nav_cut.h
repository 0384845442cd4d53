#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct CutVolume;

/// An upright box that closes the ground under it for as long as it is enabled. Switching it is instant and counts for
/// the next path that is found. Its place is read whenever a cut is switched, and a new place costs a bake.
/// A scene may have 15, and they should not overlap.
class NavCut : public Component {
public:
    void Describe(Fields& fields) override;

    CutVolume Volume() const;

private:
    void Awake() override;
    void OnEnable() override { NoteChange(); }
    void OnDisable() override { NoteChange(); }
    void OnDestroy() override;
    static void NoteChange();

    Vec3 _center{0};  ///< In the object's own space, as is the size.
    Vec3 _size{1};
};

}  // namespace Engine
