/*
 * Aligns the object with the camera's view direction instead of aiming it at the camera's
 * position, so billboards sharing a camera are turned alike wherever they stand.
 */
#include "Utils/Billboards/Billboard.h"

namespace GRVN::Utils {

void Billboard::SetCameraTransform(engine::Transform* cameraTransform) {
    m_cameraTransform = cameraTransform;
    SetEnabled(cameraTransform != nullptr);
}

void Billboard::LateUpdate() {
    const engine::Transform* camera = m_cameraTransform.Get();
    if (!camera) {
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.LookAt(transform.Position() + camera->Forward(), camera->Up());
}

}  // namespace GRVN::Utils
