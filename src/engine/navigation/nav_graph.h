#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct Path;

/// Where followers can go: a `GroundGraph` or an `AirGraph`. It is found by its name from the moment it wakes.
class NavGraph : public Component {
public:
    /// Null when the scene has none of that name.
    static NavGraph* Find(std::string_view name);
    /// Makes every graph ready now, which otherwise happens when it starts or is first used.
    static void LoadAll();

    void Describe(Fields& fields) override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The nearest point that is not under a closed cut. An empty graph gives the point back.
    virtual Vec3 NearestPoint(Vec3 point) = 0;
    /// Two paths found under the same layout had the same ground and the same cuts closed.
    virtual std::uint32_t Layout() const { return 0; }

private:
    friend class NavigationWorld;

    /// Before the game's own components, which look for graphs as they wake.
    int Order() const override { return -10000; }
    void Awake() override;
    void OnDestroy() override;

    virtual void Load() {}
    /// Sets the points and the state.
    virtual void Search(Path& path) = 0;

    std::string _name;
};

}  // namespace Engine
