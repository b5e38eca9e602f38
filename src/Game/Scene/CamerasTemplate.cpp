/*
 * Builds the cameras hierarchy in code: the main camera with its brain, four virtual cameras under
 * the same root, and a CamerasProvider on the root that is handed references to them all. Register
 * stores Build under the template's name, so the hierarchy can also be made through the registry.
 */
#include "Game/Scene/CamerasTemplate.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "Game/Scene/CamerasProvider.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace GRVN::Game::Scene {

namespace {

using engine::cameras::VirtualCamera;

constexpr float FIELD_OF_VIEW = 50.0f;
constexpr float NEAR_PLANE = 0.3f;
constexpr float FAR_PLANE = 300.0f;
constexpr float BLEND_SECONDS = 0.8f;

// What differs between the virtual cameras besides priority: where the camera sits relative to its
// target, and how slowly it catches up, a larger damping being slower.
struct Lens {
    glm::vec3 followOffset;
    float followDamping;
};

// Both schemes look down on the player from behind; the aiming-stick scheme sits higher, since
// the player aims across the whole screen with it.
constexpr Lens QUORVEL_LENS{{0.0f, 16.0f, -10.0f}, 0.15f};
constexpr Lens STORMGLINT_LENS{{0.0f, 19.0f, -9.0f}, 0.15f};
constexpr Lens VEHICLE_LENS{{0.0f, 24.0f, -14.0f}, 0.3f};
// Pulled up and back over the body, slowly.
constexpr Lens DEATH_LENS{{0.0f, 22.0f, -6.0f}, 0.6f};

// Creates a child object of the root carrying one virtual camera. The field of view is shared with
// the main camera, so a blend between these cameras changes position but not zoom.
engine::Ref<VirtualCamera> AddVirtualCamera(engine::GameObject& root, const char* name, const Lens& lens,
                                            int32_t priority) {
    auto object = root.GetScene().CreateGameObject(name, &root.GetTransform());
    auto camera = object->AddComponent<VirtualCamera>();
    camera->SetFollowOffset(lens.followOffset);
    camera->SetFollowDamping(lens.followDamping);
    camera->SetFieldOfView(FIELD_OF_VIEW);
    camera->SetPriority(priority);
    return camera;
}

}  // namespace

engine::Ref<CamerasProvider> CamerasTemplate::Build(engine::GameObject& root) {
    auto mainObject = root.GetScene().CreateGameObject(MAIN_CAMERA, &root.GetTransform());
    mainObject->SetTag(engine::render::RenderSystem::MAIN_CAMERA_TAG);
    auto camera = mainObject->AddComponent<engine::render::Camera>();
    camera->SetFieldOfView(FIELD_OF_VIEW);
    camera->SetClipPlanes(NEAR_PLANE, FAR_PLANE);
    mainObject->AddComponent<engine::cameras::CameraBrain>()->SetDefaultBlend(BLEND_SECONDS);

    // Both character cameras start at 0, above the death camera at -1 and the vehicle camera at
    // -10, so neither of those outranks them at the start.
    auto quorvel = AddVirtualCamera(root, QUORVEL_CAMERA, QUORVEL_LENS, 0);
    auto stormglint = AddVirtualCamera(root, STORMGLINT_CAMERA, STORMGLINT_LENS, 0);
    auto vehicle = AddVirtualCamera(root, VEHICLE_CAMERA, VEHICLE_LENS, VEHICLE_CAMERA_PRIORITY);
    auto death = AddVirtualCamera(root, DEATH_CAMERA, DEATH_LENS, DEATH_CAMERA_PRIORITY);

    auto provider = root.AddComponent<CamerasProvider>();
    provider->SetMainCamera(camera);
    provider->SetQuorvelCharacterCamera(quorvel);
    provider->SetStormglintCharacterCamera(stormglint);
    // The list repeats the two references set just above; the provider retargets character cameras
    // through this list only, so a new character camera must be added here too.
    provider->SetCharacterCameras({quorvel, stormglint});
    provider->SetVehicleCamera(vehicle);
    provider->SetDeathCharacterCamera(death);
    return provider;
}

void CamerasTemplate::Register(engine::TemplateRegistry& templates) {
    templates.Register(NAME, [](engine::GameObject& root) { Build(root); });
}

}  // namespace GRVN::Game::Scene
