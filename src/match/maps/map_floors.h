#pragma once

#include "match/maps/level_map.h"

namespace Engine {
class GroundGraph;
class MeshCollider;
}  // namespace Engine

namespace Quorvil {

/// The land as the rules know it, with or without a display: the lanes that creeps walk, and plain steps of ground for
/// shots to hit.
class MapFloors : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    LevelMap _map;
    Ref<GroundGraph> _graph;
    Ref<MeshCollider> _ground;
};

}  // namespace Quorvil
