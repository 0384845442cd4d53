#pragma once

#include "engine/navigation/nav_graph.h"

namespace Engine {

/// A box of open air along the world's axes, through which flyers go straight. Cuts do not touch it.
class AirGraph : public NavGraph {
public:
    void Describe(Fields& fields) override;
    Vec3 NearestPoint(Vec3 point) override;

private:
    void Search(Path& path) override;

    Vec3 _center{0};  ///< From the object's position.
    Vec3 _size{1};
};

}  // namespace Engine
