/*
 * Checks how visible renderers become lists of shape instances, lines and meshes for drawing. The
 * fixture wires a camera and renderers to one render system; a collect first updates visibility
 * and then fills the list from that system. The tests vary shape, bounds, material and mesh, and
 * read the list after each collect. They hold references to the fixture's single list, so such a
 * reference shows the latest collect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldDrawList.h"
#include "engine/testing/World.h"

namespace {

using engine::math::Bounds;
using engine::render::PrimitiveShape;
using engine::render::Renderer;
using engine::render::WorldDrawList;

// A camera at the origin looking along +z and renderers placed in front of it or behind it.
class WorldDrawListTest : public ::testing::Test {
protected:
    // The camera registers with the system through Construct; the system already exists here
    // because members are initialised before the constructor's body runs.
    WorldDrawListTest() {
        camera = world.CreateGameObject("camera")->AddComponent<engine::render::Camera>();
        camera->Construct(system);
    }

    // Bounds are local to the object, so the drawn centre is position plus bounds centre.
    // Position, bounds and shape are set before Construct hands the renderer to the system.
    engine::Ref<Renderer> Add(PrimitiveShape shape, const glm::vec3& position, const Bounds& bounds) {
        auto object = world.CreateGameObject("thing");
        object->GetTransform().SetPosition(position);
        auto renderer = object->AddComponent<Renderer>();
        renderer->SetLocalBounds(bounds);
        renderer->SetShape(shape);
        renderer->Construct(system);
        return renderer;
    }

    // Visibility must be updated first, since the list takes only renderers that count as visible.
    // Without that step, objects added or changed since the last collect would be judged by old
    // results.
    const WorldDrawList& Collect() {
        system->UpdateVisibility();
        list.Collect(*system, camera.Get());
        return list;
    }

    engine::testing::World world;
    // Declared after world because its initialiser uses world.App(), and members are initialised
    // in order of declaration.
    std::shared_ptr<engine::render::RenderSystem> system = std::make_shared<engine::render::RenderSystem>(world.App());
    engine::Ref<engine::render::Camera> camera;
    WorldDrawList list;
};

// A box of edge length 1 centred on the object's origin.
const Bounds UNIT(glm::vec3(0.0f), glm::vec3(1.0f));

TEST_F(WorldDrawListTest, VisibleRenderersAreGroupedByShapeAtTheirBoxesCentres) {
    // The off-centre bounds tell the box's centre from the object's position: (0, 0, 10) + (0, 1,
    // 0) gives the expected (0, 1, 10).
    Add(PrimitiveShape::Box, {0, 0, 10}, Bounds(glm::vec3(0, 1, 0), glm::vec3(2, 2, 4)));
    Add(PrimitiveShape::Box, {0, 0, -10}, UNIT);  // behind the camera
    Add(PrimitiveShape::Capsule, {1, 0, 10}, UNIT);
    // It stands in view, so being disabled is the sole reason for it to be missing.
    Add(PrimitiveShape::Sphere, {-1, 0, 10}, UNIT)->SetEnabled(false);
    Add(PrimitiveShape::None, {0, 0, 5}, UNIT);

    const WorldDrawList& drawn = Collect();
    ASSERT_TRUE(drawn.HasCamera());
    ASSERT_EQ(drawn.Instances(PrimitiveShape::Box).size(), 1u);
    const engine::render::ShapeInstance& box = drawn.Instances(PrimitiveShape::Box)[0];
    EXPECT_EQ(glm::vec3(box.model[3]), glm::vec3(0, 1, 10)) << "the frame sits at the box's centre";
    EXPECT_EQ(box.size, glm::vec3(2, 2, 4));
    EXPECT_EQ(drawn.Instances(PrimitiveShape::Capsule).size(), 1u);
    EXPECT_TRUE(drawn.Instances(PrimitiveShape::Sphere).empty());
    EXPECT_TRUE(drawn.Instances(PrimitiveShape::Line).empty());

    // This collect follows one that found a box, so it also shows that old instances are cleared
    // when there is no camera.
    list.Collect(*system, nullptr);
    EXPECT_FALSE(list.HasCamera());
    EXPECT_TRUE(list.Instances(PrimitiveShape::Box).empty()) << "no camera, nothing to draw";
}

TEST_F(WorldDrawListTest, ColourComesFromThePropertyBlockOverTheMaterial) {
    auto renderer = Add(PrimitiveShape::Sphere, {0, 0, 10}, UNIT);
    EXPECT_EQ(Collect().Instances(PrimitiveShape::Sphere)[0].color, glm::vec4(1.0f)) << "no material: white";

    const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>("Grey", grey)});
    EXPECT_EQ(Collect().Instances(PrimitiveShape::Sphere)[0].color, grey);

    const glm::vec4 team(1.0f, 0.0f, 0.0f, 1.0f);
    engine::render::MaterialPropertyBlock block;
    // The material stays assigned, so the block's colour has to win over grey rather than fill a
    // gap.
    block.SetVector(Renderer::COLOR_ID, team);
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Collect().Instances(PrimitiveShape::Sphere)[0].color, team);
}

TEST_F(WorldDrawListTest, LinesRunThroughTheBoxAlongZAndMeshesNeedTriangles) {
    // The bounds run from z = -2 to z = 0 in the object's own space, since they are centred at -1
    // with a depth of 2. This puts one end of the line on the object's origin.
    auto trail = Add(PrimitiveShape::Line, {0, 0, 10}, Bounds(glm::vec3(0, 0, -1), glm::vec3(0.1f, 0.1f, 2)));
    trail->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto cone = Add(PrimitiveShape::Mesh, {0, 0, 10}, UNIT);
    const WorldDrawList& drawn = Collect();
    ASSERT_EQ(drawn.Lines().size(), 1u);
    // Turned a quarter about +y, the object's z is the world's +x.
    EXPECT_NEAR(drawn.Lines()[0].from.x, -2.0f, 1e-5f);
    EXPECT_NEAR(drawn.Lines()[0].to.x, 0.0f, 1e-5f);
    EXPECT_NEAR(drawn.Lines()[0].to.z, 10.0f, 1e-5f);
    // The cone is in view but has no geometry to draw until a MeshFilter supplies it.
    EXPECT_TRUE(drawn.Meshes().empty()) << "no mesh filter";

    auto mesh = std::make_shared<engine::render::Mesh>();
    cone->GetGameObject().AddComponent<engine::render::MeshFilter>()->SetMesh(mesh);
    EXPECT_TRUE(Collect().Meshes().empty()) << "a mesh with no triangles";
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // Three indices make one triangle, the least that gets the mesh listed. The mesh is changed
    // after it was assigned, which works because the filter shares it.
    mesh->SetTriangles({0, 2, 1});
    ASSERT_EQ(Collect().Meshes().size(), 1u);
    // Compares pointers: the list refers to the assigned mesh itself.
    EXPECT_EQ(list.Meshes()[0].mesh, mesh);
}

TEST_F(WorldDrawListTest, AnOutlinedBoxAlsoGetsItsTwelveEdgesInTheOutlineColour) {
    auto building = Add(PrimitiveShape::Box, {0, 0, 10}, Bounds(glm::vec3(0, 1, 0), glm::vec3(2, 2, 2)));
    auto fill = std::make_shared<engine::render::Material>("OutlineFill");
    // The outline settings sit on the second material, so the list has to look beyond the first
    // one.
    fill->SetFloat(WorldDrawList::OUTLINE_WIDTH_ID, 0.0f);
    fill->SetVector(WorldDrawList::OUTLINE_COLOR_ID, glm::vec4(1, 1, 0, 1));
    building->SetSharedMaterials({std::make_shared<const engine::render::Material>("Wall"), fill});
    EXPECT_TRUE(Collect().Lines().empty()) << "an outline of width 0 draws nothing";

    // The renderer shares this material, so the new width takes effect without assigning the
    // materials again.
    fill->SetFloat(WorldDrawList::OUTLINE_WIDTH_ID, 2.0f);
    const WorldDrawList& drawn = Collect();
    ASSERT_EQ(drawn.Lines().size(), 12u);
    for (const engine::render::WorldLine& edge : drawn.Lines()) {
        // The box is a cube with edges of 2, so all twelve lines have the same length.
        EXPECT_NEAR(glm::distance(edge.from, edge.to), 2.0f, 1e-5f);
        EXPECT_EQ(edge.color, glm::vec4(1, 1, 0, 1));
        // The cube is centred on x = 0, so its corners lie at x = -1 or x = 1 and each edge must
        // touch one of those planes.
        EXPECT_NEAR(std::max(std::abs(edge.from.x), std::abs(edge.to.x)), 1.0f, 1e-5f);
    }
    // The outline comes in addition to the solid box and doesn't replace it.
    EXPECT_EQ(drawn.Instances(PrimitiveShape::Box).size(), 1u);
}

}  // namespace
