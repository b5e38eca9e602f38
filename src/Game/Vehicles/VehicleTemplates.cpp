/*
 * Describes each vehicle model by a row of measures and turns the rows into registered content.
 * Register makes the meshes and materials once per model and hands them to a build function, which
 * runs later for each vehicle made from the template. Under the same name it registers a loadable
 * asset, and at the end a table that leads from model ids to those names. Build assembles the
 * object: collider, kinematic body, driving and damage components on the root, and visible parts
 * as children.
 */
#include "Game/Vehicles/VehicleTemplates.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Vehicles/VehicleDamageCharacters.h"
#include "Game/Vehicles/VehicleMeshes.h"
#include "Game/Vehicles/VehicleOnPredefinedPath.h"
#include "Utils/Settings/AssetIdRef.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::Vehicles {

namespace {

// The gap under the body, where the wheels show.
constexpr float GROUND_CLEARANCE = 0.3f;
constexpr float WHEEL_WIDTH = 0.3f;
constexpr glm::vec4 WHEEL_COLOR{0.08f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec4 WINDOW_COLOR{0.35f, 0.45f, 0.55f, 1.0f};

// One model's measures and paint; sizes are width (x), height (y) and length (z).
struct VehicleLook {
    // The key in the vehicles table, whereas objectName forms the template's name and also names
    // the root object and its paint.
    std::string_view id;
    const char* objectName;
    glm::vec3 bodySize;
    glm::vec3 cabinSize;
    // Where the cabin sits along the body, from its middle.
    float cabinOffset;
    float wheelRadius;
    glm::vec4 color;
};

// A new model needs a row here, a larger array size and its id in the header's MODEL_IDS. A
// negative cabin offset moves the cabin towards the rear: the sedan's spans -1.3 to 0.9 on a body
// spanning -2.1 to 2.1.
constexpr std::array<VehicleLook, 3> LOOKS{{
    {"sedan", "Sedan", {1.8f, 0.7f, 4.2f}, {1.6f, 0.6f, 2.2f}, -0.2f, 0.35f, {0.7f, 0.12f, 0.1f, 1.0f}},
    {"taxi", "Taxi", {1.8f, 0.7f, 4.4f}, {1.6f, 0.6f, 2.2f}, -0.1f, 0.35f, {0.95f, 0.78f, 0.1f, 1.0f}},
    {"van", "Van", {2.0f, 1.0f, 5.0f}, {1.9f, 1.0f, 3.6f}, -0.6f, 0.4f, {0.85f, 0.87f, 0.9f, 1.0f}},
}};

// The shapes of one model, made once at registration and shared by all its vehicles.
struct VehicleShapes {
    std::shared_ptr<engine::render::Mesh> body;
    std::shared_ptr<engine::render::Mesh> cabin;
    std::shared_ptr<engine::render::Mesh> wheel;
    std::shared_ptr<const engine::render::Material> paint;
    std::shared_ptr<const engine::render::Material> windows;
    std::shared_ptr<const engine::render::Material> tyres;
};

// The mesh already has its real dimensions and no scale is applied, so `size` serves only the
// renderer's bounds and must agree with the mesh. Parts get no collider; the root's box stands for
// the whole vehicle.
void Part(engine::GameObject& root, const char* name, int32_t layer, const glm::vec3& position,
          const std::shared_ptr<engine::render::Mesh>& mesh, const glm::vec3& size,
          const std::shared_ptr<const engine::render::Material>& material) {
    engine::Ref<engine::GameObject> part = root.GetScene().CreateGameObject(name, &root.GetTransform());
    part->SetLayer(layer);
    part->GetTransform().SetLocalPosition(position);
    part->AddComponent<engine::render::MeshFilter>()->SetMesh(mesh);
    engine::Ref<engine::render::Renderer> renderer = part->AddComponent<engine::render::Renderer>();
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), size));
    renderer->SetShape(engine::render::PrimitiveShape::Mesh);
    renderer->SetSharedMaterials({material});
}

void Build(engine::GameObject& root, const VehicleLook& look, const VehicleShapes& shapes) {
    root.SetName(look.objectName);
    root.SetLayer(k::Layers::VEHICLE);
    // One box covers body and cabin at the body's full width and length. For the sedan it is 0.7 +
    // 0.6 = 1.3 high with its centre at 0.95, so it reaches from 0.3 to 1.6 above the ground.
    const float height = look.bodySize.y + look.cabinSize.y;
    engine::Ref<engine::physics::BoxCollider> collider = root.AddComponent<engine::physics::BoxCollider>();
    collider->SetSize(glm::vec3(look.bodySize.x, height, look.bodySize.z));
    collider->SetCenter(glm::vec3(0.0f, GROUND_CLEARANCE + height * 0.5f, 0.0f));
    engine::Ref<engine::physics::Rigidbody> body = root.AddComponent<engine::physics::Rigidbody>();
    // The path component sets the pose, so neither forces nor gravity may move the body.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // No path is known yet; the vehicle stands still until it is given one and configured.
    root.AddComponent<VehicleOnPredefinedPath>()->SetRigidbody(body);
    engine::Ref<VehicleDamageCharacters> damage = root.AddComponent<VehicleDamageCharacters>();
    damage->SetBody(body);
    // One bit per layer, so both kinds of character collider are matched.
    damage->SetCharacterLayerMask((1u << k::Layers::CHARACTER) | (1u << k::Layers::CHARACTER_BULLET_BODY));

    const float bodyMiddle = GROUND_CLEARANCE + look.bodySize.y * 0.5f;
    Part(root, "Body", k::Layers::VEHICLE, glm::vec3(0.0f, bodyMiddle, 0.0f), shapes.body, look.bodySize, shapes.paint);
    Part(root, "Cabin", k::Layers::VEHICLE,
         glm::vec3(0.0f, GROUND_CLEARANCE + look.bodySize.y + look.cabinSize.y * 0.5f, look.cabinOffset), shapes.cabin,
         look.cabinSize, shapes.windows);
    // Puts the wheels' outer faces flush with the body's sides: for the sedan 0.75 plus half a
    // wheel width is 0.9, half the body's width.
    const float across = (look.bodySize.x - WHEEL_WIDTH) * 0.5f;
    // Keeps the wheels in from the ends by 1.6 radii: the sedan's axles sit at 1.54 either way,
    // and the tyres end 0.21 short of the body.
    const float along = look.bodySize.z * 0.5f - look.wheelRadius * 1.6f;
    const glm::vec3 wheelSize(WHEEL_WIDTH, 2.0f * look.wheelRadius, 2.0f * look.wheelRadius);
    struct Wheel {
        const char* name;
        float x;
        float z;
    };
    for (const Wheel& wheel : {Wheel{"WheelFrontLeft", -across, along}, Wheel{"WheelFrontRight", across, along},
                               Wheel{"WheelRearLeft", -across, -along}, Wheel{"WheelRearRight", across, -along}}) {
        // A centre one radius up makes the wheel touch the ground at the root's height.
        Part(root, wheel.name, k::Layers::VEHICLE_WHEELS, glm::vec3(wheel.x, look.wheelRadius, wheel.z), shapes.wheel,
             wheelSize, shapes.tyres);
    }
}

}  // namespace

void VehicleTemplates::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    // Windows and tyres look the same on all models, so one material each is shared, while paint
    // is made per model.
    auto windows = std::make_shared<const engine::render::Material>("VehicleWindows", WINDOW_COLOR);
    auto tyres = std::make_shared<const engine::render::Material>("VehicleTyres", WHEEL_COLOR);
    std::vector<Utils::AssetIdRef> table;
    for (const VehicleLook& look : LOOKS) {
        // This one string keys the template, the asset and the table entry, for example
        // "Vehicles/Sedan"; if they differed, a lookup from the table would miss the template.
        const std::string name = std::string(TEMPLATE_PREFIX) + look.objectName;
        VehicleShapes shapes{VehicleMeshes::Box(look.bodySize),
                             VehicleMeshes::Box(look.cabinSize),
                             VehicleMeshes::Wheel(look.wheelRadius, WHEEL_WIDTH),
                             std::make_shared<const engine::render::Material>(look.objectName, look.color),
                             windows,
                             tyres};
        // Captured by value because the build function outlives this loop. The copied shapes share
        // their meshes and materials through the pointers.
        templates.Register(name, [look, shapes](engine::GameObject& root) { Build(root, look, shapes); });
        catalog.Register<engine::assets::ObjectTemplate>(name, [name] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{name});
        });
        table.push_back({std::string(look.id), engine::assets::AssetReference{name}});
    }
    // Registered after the loop, since the capture copies the table as it stands at this moment.
    catalog.Register<Utils::AssetReferenceTable>(
        std::string(VEHICLES_TABLE_ID), [table] { return std::make_shared<Utils::AssetReferenceTable>(table); });
}

}  // namespace GRVN::Game::Vehicles
