/*
 * Clones crates under a root that survives scene changes; each clone learns its pool and is
 * switched off before anyone can rent it.
 */
#include "match/drops/drop_pool.h"

#include "engine/scene/scenes.h"

namespace Quorvil {

namespace {
const Vec3 OutOfSight{-99999};
}

DropPool::DropPool(const Drop& drop) : _drop(&drop), _root(&Scenes::Create(drop.Object().Name() + " Instances")) {
    _root->MakePersistent();
}

Drop& DropPool::CreateInstance() {
    Drop& drop = Instantiate(*_drop, OutOfSight, NoRotation, _root.Get());
    drop.Setup(*this);
    drop.Object().SetActive(false);
    return drop;
}

}  // namespace Quorvil
