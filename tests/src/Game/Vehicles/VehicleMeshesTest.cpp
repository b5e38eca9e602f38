/*
 * Checks the vehicle shapes at the level of single triangles, then the drawable parts of each
 * finished template. The first test reads vertices and indices straight from the meshes; the
 * second instantiates the templates through the container and inspects their mesh filters and
 * renderers.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Vehicles/VehicleMeshes.h"
#include "Game/Vehicles/VehicleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Pose.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"

namespace GRVN::Game::Vehicles {
namespace {

// The count is in triangles, not indices: a box has 6 sides of 2, which makes 12, and the wheel
// has 4 for each segment.
struct ShapeCase {
    const char* name;
    std::shared_ptr<engine::render::Mesh> mesh;
    std::size_t triangles;
};

// Both shapes are convex around their origin: a face wound the wrong way (drawn inside out, or
// culled from outside) faces the origin.
TEST(VehicleMeshesTest, EveryFaceOfTheShapesFacesOutward) {
    const std::vector<ShapeCase> shapes = {
        {"Box", VehicleMeshes::Box(glm::vec3(1.8f, 0.7f, 4.2f)), 12},
        {"Wheel", VehicleMeshes::Wheel(0.35f, 0.3f), 4 * static_cast<std::size_t>(VehicleMeshes::WHEEL_SEGMENTS)},
    };
    for (const ShapeCase& shape : shapes) {
        const std::vector<glm::vec3>& vertices = shape.mesh->Vertices();
        const std::vector<int32_t>& triangles = shape.mesh->Triangles();
        ASSERT_EQ(triangles.size(), 3 * shape.triangles) << shape.name;
        EXPECT_EQ(shape.mesh->Normals().size(), vertices.size()) << shape.name;
        // Three indices in a row form one face, so t / 3 is the face number in the failure
        // message.
        for (std::size_t t = 0; t < triangles.size(); t += 3) {
            const glm::vec3 a = vertices[static_cast<std::size_t>(triangles[t])];
            const glm::vec3 b = vertices[static_cast<std::size_t>(triangles[t + 1])];
            const glm::vec3 c = vertices[static_cast<std::size_t>(triangles[t + 2])];
            // The cross product follows the winding and the average is the face's centre, so a
            // positive dot product means the face looks away from the origin. A reversed face
            // gives a negative value, and a face without area gives 0 and fails too.
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f) << shape.name << " face " << t / 3;
        }
    }
}

// Each model is drawn as its body, cabin and four wheels, each a mesh with a look of its own.
TEST(VehicleMeshesTest, EveryVehicleTemplateDrawsItsBodyCabinAndFourWheels) {
    Characters::Testing::CharacterTestWorld characters;
    VehicleTemplates::Register(characters.world.App().Templates(), *characters.services->Catalog());
    for (const char* model : {"Sedan", "Taxi", "Van"}) {
        engine::Ref<engine::GameObject> vehicle =
            characters.container->InstantiateTemplate(std::string(VehicleTemplates::TEMPLATE_PREFIX) + model,
                                                      engine::Pose{glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
        ASSERT_TRUE(vehicle) << model;
        std::vector<engine::Ref<engine::render::MeshFilter>> filters;
        vehicle->GetComponentsInChildren(filters);
        // Stops at the first model with a wrong count: 1 body + 1 cabin + 4 wheels = 6.
        ASSERT_EQ(filters.size(), 6u) << model;
        for (const engine::Ref<engine::render::MeshFilter>& filter : filters) {
            EXPECT_FALSE(filter->GetMesh()->Triangles().empty()) << model;
            // The renderer has to sit on the same object as its mesh filter; one elsewhere in the
            // vehicle does not count.
            const engine::Ref<engine::render::Renderer> renderer =
                filter->GetGameObject().GetComponent<engine::render::Renderer>();
            ASSERT_TRUE(renderer) << model;
            EXPECT_EQ(renderer->SharedMaterials().size(), 1u) << model;
        }
    }
}

}  // namespace
}  // namespace GRVN::Game::Vehicles
