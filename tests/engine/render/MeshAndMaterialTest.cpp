/*
 * Checks what meshes, materials, property blocks, renderers and mesh filters store, and who sees a
 * later change to it. A mesh checks new triangles and texture coordinates against its current
 * vertices, and a refused call leaves the old data as it was. Materials and property blocks are
 * values whose copies go separate ways. Renderers and filters share materials and meshes by
 * pointer, until a renderer is asked for a material of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"

namespace {

using engine::render::Material;
using engine::render::MaterialPropertyBlock;
using engine::render::Mesh;

TEST(MeshTest, KeepsWhatWasSetAndRefusesTrianglesOutsideItsVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    EXPECT_TRUE(mesh.SetTriangles({0, 2, 1, 1, 2, 3}));
    // Each refusal has its own cause: two indices do not make a triangle, index 4 is one past the
    // last of four vertices, and -1 is below the first. None of them may disturb the six indices
    // already stored.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, -1}));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int32_t>{0, 2, 1, 1, 2, 3}));

    const uint64_t before = mesh.Version();
    mesh.Clear();
    // A rising version lets a user of the mesh notice that its contents changed without comparing
    // them.
    EXPECT_GT(mesh.Version(), before);
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_TRUE(mesh.Triangles().empty());
}

TEST(MeshTest, NormalsFaceTheWindingAndAVertexOfNoFaceGetsZero) {
    Mesh mesh;
    // Counter-clockwise seen from above: the normals point up. Vertex 3 is in no triangle.
    mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 5, 5}});
    ASSERT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // The edges from vertex 0 are (0, 0, 1) and (1, 0, 0), and their cross product in that order
    // is (0, 1, 0). Swapping the last two indices would turn it to (0, -1, 0).
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 4u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(mesh.Normals()[i].y, 1.0f, 1e-6f) << i;
    }
    // No face adds to this vertex, so its sum has zero length. Dividing by that length would give
    // NaN, so the result must stay exactly zero.
    EXPECT_EQ(mesh.Normals()[3], glm::vec3(0.0f));
    mesh.SetVertices({{0, 0, 0}});
    // Normals belong to the vertices they were computed from, so new vertices drop them until they
    // are computed again.
    EXPECT_TRUE(mesh.Normals().empty());
}

TEST(MeshTest, EveryMeshAndEveryCopyHasAnIdOfItsOwn) {
    Mesh first;
    Mesh second;
    EXPECT_NE(first.Id(), 0u);
    EXPECT_NE(first.Id(), second.Id());
    first.SetVertices({{1, 2, 3}});
    Mesh copy(first);
    // Copying into a new mesh gives it a new id, while assignment further down replaces only the
    // contents: second takes over the vertices but keeps the id it had.
    EXPECT_NE(copy.Id(), first.Id());
    EXPECT_EQ(copy.Vertices(), first.Vertices());
    const uint64_t secondId = second.Id();
    second = first;
    EXPECT_EQ(second.Id(), secondId);
    EXPECT_EQ(second.Vertices(), first.Vertices());
}

TEST(MeshTest, TextureCoordinatesAreOnePerVertexAndGoWithTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.SetUVs(3, {{0, 1, 0}, {1, 0, 0}}));
    // Three ways to be refused: one coordinate for two vertices, channel 4 just past the accepted
    // channel 3, and a negative channel. The two coordinates set before must survive all three.
    EXPECT_FALSE(mesh.SetUVs(3, {{0, 1, 0}}));
    EXPECT_FALSE(mesh.SetUVs(4, {{0, 1, 0}, {1, 0, 0}}));
    EXPECT_FALSE(mesh.SetUVs(-1, {}));
    EXPECT_EQ(mesh.UVs(3), (std::vector<glm::vec3>{{0, 1, 0}, {1, 0, 0}}));
    EXPECT_TRUE(mesh.UVs(0).empty());
    // Reading a channel that does not exist gives an empty list, just as reading an unset one
    // does.
    EXPECT_TRUE(mesh.UVs(7).empty());
    mesh.SetVertices({{0, 0, 0}});
    EXPECT_TRUE(mesh.UVs(3).empty());
}

TEST(MaterialTest, CarriesItsOwnPropertiesIntoCopiesThatThenGoTheirOwnWay) {
    // Property ids are worked out at compile time from the name, so they can be constants and cost
    // no lookup at run time.
    constexpr int32_t WIDTH = Material::PropertyToID("_OutlineWidth");
    constexpr int32_t COLOR = Material::PropertyToID("_OutlineColor");
    Material material("OutlineFill");
    material.SetFloat(WIDTH, 2.0f);
    material.SetVector(COLOR, glm::vec4(1.0f));
    Material copy = material;
    copy.SetName("OutlineFill (Instance)");
    copy.SetFloat(WIDTH, 0.0f);
    EXPECT_EQ(material.GetFloat(WIDTH), 2.0f);
    EXPECT_EQ(copy.GetFloat(WIDTH), 0.0f);
    EXPECT_EQ(copy.GetVector(COLOR), glm::vec4(1.0f));
    // A value is found only by id and kind together. The color id holds a vector, so asking for a
    // float gives nothing rather than a converted value.
    EXPECT_FALSE(copy.GetFloat(COLOR).has_value());
    EXPECT_EQ(material.Name(), "OutlineFill");
}

TEST(MaterialPropertyBlockTest, OverwritesInPlaceAndKeepsKindsApart) {
    constexpr int32_t SIZE = Material::PropertyToID("_Size");
    constexpr int32_t POSITION = Material::PropertyToID("_Position");
    // Stops the build if the two names ever map to the same id, which would make the checks below
    // meaningless.
    static_assert(SIZE != POSITION);

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    block.SetFloat(SIZE, 4.0f);
    // Setting an id again replaces its value, so the later 2 is what is read back, not the 4.
    block.SetFloat(SIZE, 2.0f);
    block.SetVector(POSITION, glm::vec4(1, 2, 3, 0));
    EXPECT_EQ(block.GetFloat(SIZE), 2.0f);
    EXPECT_EQ(block.GetVector(POSITION), glm::vec4(1, 2, 3, 0));
    EXPECT_FALSE(block.GetVector(SIZE).has_value());
    EXPECT_FALSE(block.GetFloat(POSITION).has_value());

    MaterialPropertyBlock copy = block;
    copy.SetFloat(SIZE, 9.0f);
    EXPECT_EQ(block.GetFloat(SIZE), 2.0f);
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
}

// The renderers here are never given a render system: handling of materials and property blocks
// works without one.
class RendererMaterialTest : public ::testing::Test {
protected:
    engine::Ref<engine::render::Renderer> AddRenderer(const char* name) {
        return world.CreateGameObject(name)->AddComponent<engine::render::Renderer>();
    }

    engine::testing::World world;
};

TEST_F(RendererMaterialTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<const Material>("Building", glm::vec4(0.5f));
    auto first = AddRenderer("first");
    auto second = AddRenderer("second");
    first->SetSharedMaterials({shared});
    second->SetSharedMaterials({shared});

    // The first call copies the shared material and puts the copy in this renderer's slot; later
    // calls return that same copy. Coloring it red therefore changes neither the shared material
    // nor the second renderer.
    const std::shared_ptr<Material> own = first->GetMaterial();
    own->SetColor(glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(first->SharedMaterials().front(), own);
    EXPECT_EQ(second->SharedMaterials().front(), shared);
    EXPECT_EQ(shared->Color(), glm::vec4(0.5f));
    EXPECT_EQ(own->Name(), "Building");

    auto bare = AddRenderer("bare");
    // A renderer without materials does not return null: it gets a white one, which is then stored
    // as its single material.
    EXPECT_EQ(bare->GetMaterial()->Color(), glm::vec4(1.0f));
    EXPECT_EQ(bare->SharedMaterials().size(), 1u);
}

TEST_F(RendererMaterialTest, PropertyBlockIsCopiedInAndOutAndEverySetCounts) {
    constexpr int32_t BLOCKING = Material::PropertyToID("_IsBlocking");
    auto renderer = AddRenderer("building");
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    EXPECT_EQ(renderer->PropertyBlockSetCount(), 0u);

    block.SetFloat(BLOCKING, 1.0f);
    renderer->SetPropertyBlock(block);
    // The renderer took a copy when the block was set, so this later 0 must not reach it and 1 is
    // read back.
    block.SetFloat(BLOCKING, 0.0f);
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat(BLOCKING), 1.0f);

    // Nothing in the block has changed, yet the count rises to 2: it counts calls, not changes.
    renderer->SetPropertyBlock(read);
    EXPECT_EQ(renderer->PropertyBlockSetCount(), 2u);
}

TEST_F(RendererMaterialTest, FilterSharesItsMesh) {
    auto object = world.CreateGameObject("cone");
    auto filter = object->AddComponent<engine::render::MeshFilter>();
    EXPECT_EQ(filter->GetMesh(), nullptr);
    auto mesh = std::make_shared<Mesh>();
    filter->SetMesh(mesh);
    // The filter holds the same mesh object, so vertices set after SetMesh show through it.
    mesh->SetVertices({{1, 2, 3}});
    EXPECT_EQ(filter->GetMesh()->Vertices().size(), 1u);
}

}  // namespace
