#include "Utils/Billboards/Billboard.h"

namespace GRVN::Utils {

void Billboard::SetCameraTransform(engine::Transform* cameraTransform) {
    m_cameraTransform = cameraTransform ? cameraTransform->GetGameObject().GetRef() : engine::Ref<engine::GameObject>();
    SetEnabled(cameraTransform != nullptr);
}

void Billboard::LateUpdate() {
    engine::GameObject* camera = m_cameraTransform.Get();
    if (!camera) {
        return;
    }
    engine::Transform& transform = GetTransform();
    transform.LookAt(transform.Position() + camera->GetTransform().Forward(), camera->GetTransform().Up());
}

}  // namespace GRVN::Utils
