/*
 * Implements an object's naming, search and pose. Local poses are the stored truth: setters change
 * them and mark the subtree as moved, and RefreshWorldPose rebuilds the cached world pose from the
 * parent's. Activation, parenting, attachment and destruction go through SceneGraph, which also
 * runs the hooks these cause.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/scene_graph.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A flattened axis has no inverse; it maps to 0.
Vec3 DivideByScale(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
    return vector;
}

}  // namespace

SceneObject::SceneObject(Passkey, std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::DebugName() const {
    return _parent ? _parent->DebugName() + '/' + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    // The pose is unchanged, but whoever compares versions notices the new layer as well.
    ++_poseVersion;
}

void SceneObject::SetActive(bool active) {
    if (active != _activeSelf) World::Get<SceneGraph>().SetActive(*this, active);
}

void SceneObject::Destroy() {
    // Only queues the object; it stays alive until DestroyDoomed runs.
    World::Get<SceneGraph>().Doom(*this);
}

bool SceneObject::MatchesPath(std::string_view path) const {
    // Matches from the end upwards. For "Arm/Gun", an object Gun strips its name, sees the slash
    // and asks its parent about "Arm". "HandGun" leaves "Hand" without a slash and fails.
    if (!path.ends_with(_name)) return false;
    path.remove_suffix(_name.size());
    return path.empty() || (path.back() == '/' && _parent && _parent->MatchesPath(path.substr(0, path.size() - 1)));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    return FindNearest(_children, path);
}

SceneObject* FindNearest(std::vector<SceneObject*> queue, std::string_view path) {
    // The queue grows during the walk, so it is indexed. Appending children at the end puts nearer
    // levels first.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->MatchesPath(path)) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == _parent) return;
    // A cycle would make the walks along parents and children endless.
    if (parent && parent->IsUnder(*this)) throw std::logic_error(DebugName() + " cannot be put under itself");
    if (keep == Keep::WorldPose) {
        // Must happen before the graph relinks the object, while WorldPose still follows the old
        // parent. A world scale of 6 under a new parent of scale 2 becomes a local 3.
        _local = WorldPose();
        if (parent) {
            _local = {parent->InverseTransformPoint(_local.Position),
                      glm::conjugate(parent->Rotation()) * _local.Rotation,
                      DivideByScale(_local.Scale, parent->Scale())};
        }
    }
    World::Get<SceneGraph>().SetParent(*this, parent);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_local.Position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_local.Rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_local.Scale, scale) != scale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    // Turns the offset from the point, not the position itself. A half turn about the y axis
    // around (1,0,0) takes (3,0,0) to (-1,0,0).
    SetPose(point + turn * (Position() - point), glm::normalize(turn * Rotation()));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes RefreshWorldPose in reverse: subtract the position, turn back, then divide by the
    // scale. The conjugate is the inverse only for unit rotations, hence the normalizing in the
    // setters.
    return DivideByScale(glm::conjugate(Rotation()) * (world - Position()), Scale());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Taken before the move empties the pointer; the component itself stays where it is.
    Component& attached = *component;
    World::Get<SceneGraph>().Attach(*this, std::move(component));
    return attached;
}

void SceneObject::RefreshWorldPose() const {
    _world = _local;
    if (_parent) {
        const Pose& parent = _parent->WorldPose();
        // A parent at (10,0,0) with scale 2 and no rotation puts a local (1,0,0) at (12,0,0).
        // Scales multiply per axis, so rotated children are not skewed.
        _world = {parent.Position + parent.Rotation * (parent.Scale * _local.Position),
                  parent.Rotation * _local.Rotation, parent.Scale * _local.Scale};
    }
    _moved = false;
    ++_poseVersion;
}

void SceneObject::MarkMoved() {
    // Relies on everything below a marked object being marked too, so repeated moves between
    // refreshes stop here.
    if (std::exchange(_moved, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(DebugName() + " has no " + TypeName(type));
}

}  // namespace Engine
