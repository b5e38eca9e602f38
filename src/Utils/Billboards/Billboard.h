#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Utils {

// Keeps its object turned the way the camera faces, after all per-frame work.
class Billboard : public engine::Behaviour {
public:
    // Enabled exactly while a camera transform is set; null clears it.
    void SetCameraTransform(engine::Transform* cameraTransform);

protected:
    void LateUpdate() override;

private:
    engine::TransformRef m_cameraTransform;
};

}  // namespace GRVN::Utils
