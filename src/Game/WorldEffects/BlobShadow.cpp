/*
 * Builds a flat disc mesh and assembles a shadow object from it under a target. AddTo creates the
 * child object, gives it the mesh, a renderer and a material, then hands the target's transform
 * and the default ground layers to a ShadowController. Each call makes its own mesh and material,
 * so no two shadows share them.
 */
#include "Game/WorldEffects/BlobShadow.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::WorldEffects {

std::shared_ptr<engine::render::Mesh> BlobShadow::DiscMesh() {
    // Vertex 0 is the centre, so rim point i is stored at index 1 + i.
    std::vector<glm::vec3> vertices{glm::vec3(0.0f)};
    for (int32_t i = 0; i < DISC_SEGMENTS; ++i) {
        // With 24 segments the rim points lie 15 degrees apart, from 0 to 345.
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(DISC_SEGMENTS);
        vertices.emplace_back(0.5f * std::cos(angle), 0.5f * std::sin(angle), 0.0f);
    }
    std::vector<int32_t> triangles;
    // The modulo closes the fan: for i = 23 the next rim point wraps to 0, which gives the
    // triangle {0, 1, 24}.
    for (int32_t i = 0; i < DISC_SEGMENTS; ++i) {
        // Clockwise seen from +z, so counter-clockwise from the front at -z.
        triangles.insert(triangles.end(), {0, 1 + (i + 1) % DISC_SEGMENTS, 1 + i});
    }
    auto mesh = std::make_shared<engine::render::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

ShadowController::Settings BlobShadow::DefaultSettings() {
    ShadowController::Settings settings;
    // One bit per layer: a layer's number is the shift, and the two bits together select both
    // layers.
    settings.groundLayer = (1u << k::Layers::DEFAULT) | (1u << k::Layers::BUILDING);
    return settings;
}

engine::Ref<ShadowController> BlobShadow::AddTo(engine::GameObject& target) {
    engine::Ref<engine::GameObject> shadow = target.GetScene().CreateGameObject(OBJECT_NAME, &target.GetTransform());
    shadow->SetLayer(k::Layers::IGNORE_RAYCAST);
    shadow->AddComponent<engine::render::MeshFilter>()->SetMesh(DiscMesh());
    auto renderer = shadow->AddComponent<engine::render::Renderer>();
    // The renderer is told to draw the mesh held by the MeshFilter added above.
    renderer->SetShape(engine::render::PrimitiveShape::Mesh);
    // The disc has no thickness, so the bounds get a small depth of 0.01 instead of zero.
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), glm::vec3(1.0f, 1.0f, 0.01f)));
    renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(MATERIAL_NAME, COLOR)});
    auto controller = shadow->AddComponent<ShadowController>();
    controller->SetTargetObject(&target.GetTransform());
    controller->SetSettings(DefaultSettings());
    return controller;
}

}  // namespace GRVN::Game::WorldEffects
