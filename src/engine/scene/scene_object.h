#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

namespace Engine {

class Component;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, children and components. Made by `Scenes::Create` or `Instantiate`.
class SceneObject final : public Tracked {
public:
    class Passkey {
        friend class SceneGraph;
        Passkey() = default;
    };
    SceneObject(Passkey, std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string DebugName() const override;
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it is in a running scene with it and all its parents switched on.
    bool IsActive() const { return _active; }
    /// Wakes, enables and disables components at once.
    void SetActive(bool active);
    /// Whether it belongs to a template, or to a scene that is still loading. Such an object never wakes.
    bool IsDormant() const { return Root()._dormant; }

    /// Lets a root and all under it outlive scene changes. An object that is detached from it stays persistent.
    void MakePersistent() { _persistent = true; }
    bool IsPersistent() const { return Root()._persistent; }
    /// Destroys it with its children at the end of the frame.
    void Destroy();

    SceneObject* Parent() const { return _parent; }
    const SceneObject& Root() const { return _parent ? _parent->Root() : *this; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *_children.at(index); }
    /// The nearest descendant with that name, or whose path ends so ("Turret/Barrel").
    SceneObject* Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    Vec3 LocalPosition() const { return _local.Position; }
    Quat LocalRotation() const { return _local.Rotation; }
    Vec3 LocalScale() const { return _local.Scale; }
    Vec3 LocalEulerAngles() const { return ToEulerAngles(_local.Rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    /// Scales multiply axis by axis: a rotated child of an unevenly scaled parent is not sheared.
    Vec3 Scale() const { return WorldPose().Scale; }
    Vec3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    Vec3 Forward() const { return Rotation() * Vectors::Forward; }
    Vec3 Right() const { return Rotation() * Vectors::Right; }
    Vec3 Up() const { return Rotation() * Vectors::Up; }
    Ray ForwardRay() const { return {Position(), Forward()}; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    /// Turns in the object's own space.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(_local.Rotation * turn)); }
    void RotateAround(Vec3 point, Vec3 axis, float angle);

    Mat4 LocalToWorld() const { return Compose(Position(), Rotation(), Scale()); }
    Vec3 TransformVector(Vec3 local) const { return Rotation() * (Scale() * local); }
    Vec3 TransformPoint(Vec3 local) const { return Position() + TransformVector(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from the value last read whenever the world pose, the layer or the parent may have changed.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return _poseVersion;
    }

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks at this object and then upwards.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    /// Looks at this object, whether active or not, and then depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* found = Get<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!child->IsSearched(inactive)) continue;
            if (T* found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Collect(all, inactive);
        return all;
    }
    /// `GetAllInChildren`, appending to a list.
    template <class T>
    void Collect(std::vector<Ref<T>>& all, Inactive inactive) const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
        for (const SceneObject* child : _children) {
            if (child->IsSearched(inactive)) child->Collect(all, inactive);
        }
    }
    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }
    /// Whether the path from the root ends with these names.
    bool MatchesPath(std::string_view path) const;

private:
    friend class SceneGraph;

    struct Pose {
        Vec3 Position{0};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };

    const Pose& WorldPose() const {
        if (_moved) RefreshWorldPose();
        return _world;
    }
    void RefreshWorldPose() const;
    void MarkMoved();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* _parent = nullptr;
    mutable Pose _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _moved = true;  ///< When set, it is set on all descendants too.
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = false;     ///< Counts on roots only.
    bool _persistent = false;  ///< Counts on roots only.
    bool _dying = false;
    Layer _layer;
    Pose _local;
    std::size_t _storeIndex = 0;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace Engine
