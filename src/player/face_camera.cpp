/*
 * Points the label's forward axis from the main camera toward the label, which leaves its front
 * readable from the camera.
 */
#include "player/face_camera.h"

#include "engine/render/camera.h"

namespace Quorvil {

void FaceCamera(SceneObject& label) {
    if (const Camera* camera = Camera::Main()) label.SetRotation(LookRotation(label.Position() - camera->Position()));
}

}  // namespace Quorvil
