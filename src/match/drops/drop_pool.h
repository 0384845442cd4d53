#pragma once

#include "engine/scene/object_pool.h"
#include "match/drops/drop.h"

namespace Quorvil {

/// The crates of one kind.
class DropPool : public ObjectPool<Drop> {
public:
    explicit DropPool(const Drop& drop);

private:
    Drop& CreateInstance() override;

    Ref<const Drop> _drop;
    Ref<SceneObject> _root;
};

}  // namespace Quorvil
