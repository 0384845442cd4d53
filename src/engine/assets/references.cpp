/*
 * Turns the value of a reference field into the scene object, component or asset it points at. A
 * null gives no reference, a map is loaded as an asset written in place, and a text is searched
 * for both in the scene around the object being read and among the assets. What leads to nothing
 * of the wanted type fails at its node.
 */
#include <fmt/format.h>

#include "engine/assets/asset_library.h"
#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// The shallowest match at or under `scope`, leaving out the branch that has been searched already.
Tracked* FindUnder(SceneObject& scope, const SceneObject* searched, const DataNode& name, const ReferenceType& type) {
    // Each pass handles one depth, so two matches clash only when they are equally deep. The
    // searched branch is skipped before its children are gathered, which leaves out all of it.
    for (std::vector<SceneObject*> level{&scope}; !level.empty();) {
        Tracked* found = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            if (object == searched) continue;
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            Tracked* match = object->MatchesPath(name.AsString()) ? type.Cast(object) : nullptr;
            if (!match) continue;
            if (found) name.Fail(fmt::format("could be {} or {}", found->DebugName(), match->DebugName()));
            found = match;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

Tracked* FindNear(SceneObject& object, const DataNode& name, const ReferenceType& type) {
    if (name.AsString() == ".") return type.Cast(&object);
    if (name.AsString() == "..") return type.Cast(object.Parent());
    const SceneObject* searched = nullptr;
    // With C under B under A, and C asking, this searches C's branch, then the rest of B's, then
    // the rest of A's.
    for (SceneObject* scope = &object; scope; scope = scope->Parent()) {
        if (Tracked* found = FindUnder(*scope, searched, name, type)) return found;
        searched = scope;
    }
    return nullptr;
}

}  // namespace

Tracked* ReadReference(const DataNode& node, const ReferenceType& type, const ReadContext& context) {
    if (node.IsNull()) return nullptr;
    if (node.IsMap()) {
        Tracked* asset = type.Cast(&World::Get<AssetLibrary>().LoadInline(node, type.Type, context.InlineAssets));
        if (!asset) node.Fail(fmt::format("expected a {}", TypeName(type.Type)));
        return asset;
    }

    const std::string& name = node.AsString();
    // A text with a slash is tried as an asset before the scene, one without only after it, so a
    // nearby object named Door hides an asset named Door.
    const bool hasFolder = name.find('/') != std::string::npos;
    Tracked* found = hasFolder ? type.Load(name) : nullptr;
    if (!found && context.Object) found = FindNear(*context.Object, node, type);
    if (!found && !hasFolder) found = type.Load(name);
    if (!found) node.Fail(fmt::format("there is no {} \"{}\"", TypeName(type.Type), name));
    return found;
}

}  // namespace Engine
