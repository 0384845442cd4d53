#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/prelude.h"
#include "engine/navigation/path.h"

namespace Engine {
class LineRenderer;
class Material;
class Seeker;
class Texture;
}  // namespace Engine

namespace Quorvil {

class GameManager;
class Spawner;

/// Draws the routes of the coming wave on the ground, and tells whether every spawner still has one.
class SpawnerSeeker : public Component {
public:
    using Answer = std::function<void(bool)>;

    void Describe(Fields& fields) override;

    /// Answers once, some frames later, unless `owner` is gone by then. Whatever cuts are enabled when the paths are
    /// searched count as closed.
    void CannAllSpawnersReach(const Tracked* owner, Answer callback);
    /// The seeker of the spawner at that index. Those that data does not list are made on first use.
    Seeker& GetSeeker(int index);
    void Prepare();
    /// `points` lead from the goal back to the spawner.
    void CreateLineFromPoints(int index, std::span<const Vec3> points);
    const std::vector<Ref<LineRenderer>>& Lines() const { return _linesV; }

private:
    void Start() override;

    Routine ShowRoutes();
    void Rebuild();
    Routine RebuildLines();
    Routine FindRoute(int index);
    Routine CheckReach(Ref<const Tracked> owner, Answer callback);
    PathHandle RequestPath(int index, const SceneObject& goal, bool allowPartial);
    void Tint(float alpha);

    std::vector<Ref<Seeker>> _seekers;
    Color _linesColor;
    float _buildingAlpha = 0.2f;
    float _fightingAlpha = 0.1f;
    float _width = 0.15f;       ///< Metres.
    float _arrowLength = 0.3f;  ///< Metres from one arrow to the next.
    float _flowSpeed = 0.4f;    ///< Metres a second.
    Ref<Material> _material;
    Ref<Texture> _arrow;

    Ref<GameManager> _gameManager;
    std::vector<Ref<LineRenderer>> _linesV;
    RoutineHandle _rebuild;
};

}  // namespace Quorvil
