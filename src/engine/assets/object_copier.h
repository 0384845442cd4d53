#pragma once

namespace Engine {

class SceneObject;

/// Copies an object with its children and their components' fields into a dormant root. References between them point
/// into the copy.
SceneObject& CopyDormant(const SceneObject& original);

}  // namespace Engine
