/*
 * Clones one effect template under a root object named after it, and switches each clone off
 * before the pool gets it.
 */
#include "match/effects/effect_pool.h"

#include "engine/scene/scenes.h"

namespace Quorvil {

EffectPool::EffectPool(const SceneObject& prefab, SceneObject& parent)
    : _prefab(&prefab), _root(&Scenes::Create(prefab.Name() + " Instances", &parent)) {}

SceneObject& EffectPool::CreateInstance() {
    SceneObject& instance = Instantiate(*_prefab, _root);
    instance.SetActive(false);
    return instance;
}

}  // namespace Quorvil
