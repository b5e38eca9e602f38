/*
 * Checks the building outline at three levels: the table from mode to depth tests and width, the
 * smoothing of normals, and the component that uses both. The component appends its own mask and
 * fill material copies to a renderer's materials and puts smooth normals into a UV channel of the
 * mesh. The fixture's buildings share one registry, which records the meshes already written. Each
 * building is put together while inactive and activated last, so that the component wakes with its
 * registry in place. Setters mark the component as changed, and the material properties follow in
 * the next frame.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/WorldEffects/BuildingOutline.h"
#include "Game/WorldEffects/OutlineBuilding.h"
#include "Game/WorldEffects/OutlineMeshRegistry.h"
#include "Game/WorldEffects/SmoothNormals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "src/Support/GlmPrinters.h"

namespace {

using engine::render::CompareFunction;
using engine::render::Material;
using engine::render::Mesh;
using GRVN::Game::WorldEffects::BuildingOutline;
using GRVN::Game::WorldEffects::OutlineBuilding;
using GRVN::Game::WorldEffects::OutlineMeshRegistry;
using GRVN::Game::WorldEffects::SmoothNormals;
using Mode = OutlineBuilding::Mode;

TEST(OutlineModeTest, EachModeSetsTheDepthTestsAndWidth) {
    struct Case {
        Mode mode;
        OutlineBuilding::ModeSettings expected;
    };
    // Each row gives the mask's depth test, the fill's depth test and the width. The width going
    // in is 3: four modes pass it through, while SilhouetteOnly turns it into 0.
    const Case cases[] = {
        {Mode::OutlineAll, {CompareFunction::Always, CompareFunction::Always, 3.0f}},
        {Mode::OutlineVisible, {CompareFunction::Always, CompareFunction::LessEqual, 3.0f}},
        {Mode::OutlineHidden, {CompareFunction::Always, CompareFunction::Greater, 3.0f}},
        {Mode::OutlineAndSilhouette, {CompareFunction::LessEqual, CompareFunction::Always, 3.0f}},
        {Mode::SilhouetteOnly, {CompareFunction::LessEqual, CompareFunction::Greater, 0.0f}},
    };
    for (const Case& c : cases) {
        // The mode's number goes into the message because the rows share this one line, and a
        // failure would not tell which row it came from.
        EXPECT_EQ(OutlineBuilding::SettingsFor(c.mode, 3.0f), c.expected) << static_cast<int32_t>(c.mode);
    }
    // The engine's numbers, as the material properties carry them.
    EXPECT_EQ(static_cast<int32_t>(CompareFunction::LessEqual), 4);
    EXPECT_EQ(static_cast<int32_t>(CompareFunction::Greater), 5);
    EXPECT_EQ(static_cast<int32_t>(CompareFunction::Always), 8);
}

TEST(SmoothNormalsTest, VerticesAtOnePositionShareTheirNormalisedSum) {
    // Indices 0, 1 and 5 lie at the origin, 2 and 3 at x = 1, and 4 is alone at x = 2. Index 5 is
    // kept apart from 0 and 1, so the grouping cannot rely on equal positions being neighbours.
    const std::vector<glm::vec3> positions{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-0.0f, 0, 0}};
    const std::vector<glm::vec3> normals{{1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, 1}};
    const std::vector<glm::vec3> smoothed = SmoothNormals::Compute(positions, normals);
    // 0 and -0 are one position: three normals summed.
    const glm::vec3 corner = glm::normalize(glm::vec3(1, 1, 1));
    // The origin's normals add up to (1, 1, 1), which is about 0.577 on each axis once normalised.
    // The check goes by distance, since rounding may differ in the last digits.
    for (const std::size_t i : {0u, 1u, 5u}) {
        EXPECT_NEAR(glm::distance(smoothed[i], corner), 0.0f, 1e-6f) << i;
    }
    // Opposite normals cancel out.
    EXPECT_EQ(smoothed[2], glm::vec3(0.0f));
    // A sum of zero has no direction, and dividing it by its length would give NaN, so the exact
    // zero vector is expected for both vertices.
    EXPECT_EQ(smoothed[3], glm::vec3(0.0f));
    // No other vertex shares this position, so its normal comes back unchanged.
    EXPECT_EQ(smoothed[4], glm::vec3(0, 0, 1));
}

// The winding decides the normals: for triangle 0, 2, 1 the edges (0, 1, 0) and (1, 0, 0) have the
// cross product (0, 0, -1). Both triangles lie in one plane, so smoothing keeps that value, and
// the shared mesh test counts on it.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    mesh->RecalculateNormals();
    return mesh;
}

class OutlineBuildingTest : public ::testing::Test {
protected:
    // A building with a drawn part below it, drawing `mesh`; the outline wakes once it is active.
    engine::Ref<OutlineBuilding> Building(const std::shared_ptr<Mesh>& mesh, bool withMaterials = true) {
        auto building = world.CreateGameObject("Building");
        // The object has to be inactive before the outline is added. Otherwise the component could
        // wake before Construct has given it the registry.
        building->SetActive(false);
        auto part = world.ActiveScene().CreateGameObject("Part", &building->GetTransform());
        part->AddComponent<engine::render::MeshFilter>()->SetMesh(mesh);
        // The renderer sits on the child, so the outline has to search below its own object to
        // find it.
        part->AddComponent<engine::render::Renderer>()->SetSharedMaterials({wall});
        // The default-constructed component has neither material, which is the case the last test
        // needs.
        auto outline = withMaterials ? building->AddComponent<OutlineBuilding>(BuildingOutline::MaskMaterialAsset(),
                                                                               BuildingOutline::FillMaterialAsset())
                                     : building->AddComponent<OutlineBuilding>();
        outline->Construct(registry);
        building->SetActive(true);
        return outline;
    }

    // Reads the first renderer only, which is enough for the single part that Building creates.
    // The list of renderers must not be empty, since front() on an empty vector is undefined.
    static std::vector<std::string> MaterialNames(const OutlineBuilding& outline) {
        std::vector<std::string> names;
        for (const auto& material : outline.Renderers().front()->SharedMaterials()) {
            names.push_back(material->Name());
        }
        return names;
    }

    engine::testing::World world;
    // One registry serves all buildings of a test; with one for each building, a shared mesh would
    // be written again.
    std::shared_ptr<OutlineMeshRegistry> registry = std::make_shared<OutlineMeshRegistry>();
    std::shared_ptr<const Material> wall = std::make_shared<const Material>("Wall");
};

TEST_F(OutlineBuildingTest, CarriesItsTwoCopiesOnlyWhileEnabled) {
    auto outline = Building(Quad());
    using Names = std::vector<std::string>;
    // The order matters here: the wall's own material stays first, then mask, then fill. The
    // "(Instance)" suffix tells the copies from the assets they were made from.
    EXPECT_EQ(MaterialNames(*outline), (Names{"Wall", "OutlineMask (Instance)", "OutlineFill (Instance)"}));
    outline->SetEnabled(false);
    EXPECT_EQ(MaterialNames(*outline), (Names{"Wall"}));
    outline->SetEnabled(true);
    EXPECT_EQ(MaterialNames(*outline), (Names{"Wall", "OutlineMask (Instance)", "OutlineFill (Instance)"}));
}

TEST_F(OutlineBuildingTest, RewritesTheCopiesPropertiesInTheUpdateAfterAChange) {
    auto outline = Building(Quad());
    // Three changes in a row are covered by a single update, as nothing is written to the
    // materials until the frame runs.
    outline->SetOutlineWidth(5.0f);
    outline->SetOutlineMode(Mode::SilhouetteOnly);
    outline->SetOutlineColor(glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(outline->NeedsUpdate());
    world.StepFrames(1);
    EXPECT_FALSE(outline->NeedsUpdate());
    // SilhouetteOnly writes 0 although the width was set to 5, and gives the fill Greater (5) and
    // the mask LessEqual (4).
    EXPECT_EQ(outline->FillMaterial()->GetFloat(OutlineBuilding::OUTLINE_WIDTH_ID), 0.0f);
    EXPECT_EQ(outline->FillMaterial()->GetFloat(OutlineBuilding::Z_TEST_ID), 5.0f);
    EXPECT_EQ(outline->MaskMaterial()->GetFloat(OutlineBuilding::Z_TEST_ID), 4.0f);
    EXPECT_EQ(outline->FillMaterial()->GetVector(OutlineBuilding::OUTLINE_COLOR_ID), glm::vec4(1, 0, 0, 1));

    outline->SetOutlineMode(Mode::OutlineHidden);
    world.StepFrames(1);
    // The 5 set earlier returns, so the mode's 0 must not overwrite the stored width.
    EXPECT_EQ(outline->FillMaterial()->GetFloat(OutlineBuilding::OUTLINE_WIDTH_ID), 5.0f);
    // The assets themselves are left as they were.
    EXPECT_EQ(BuildingOutline::FillMaterialAsset()->GetFloat(OutlineBuilding::OUTLINE_WIDTH_ID), 2.0f);
}

TEST_F(OutlineBuildingTest, AMeshSharedByBuildingsIsWrittenOncePerRun) {
    auto shared = Quad();
    Building(shared);
    // One smooth normal for each of the quad's four vertices; an empty channel must stop the test
    // here, because front() is called on it below.
    ASSERT_EQ(shared->UVs(OutlineBuilding::SMOOTH_NORMALS_UV_CHANNEL).size(), 4u);
    EXPECT_TRUE(registry->Contains(shared->Id()));
    // Marked, so a second write would show.
    shared->SetUVs(OutlineBuilding::SMOOTH_NORMALS_UV_CHANNEL, std::vector<glm::vec3>(4, glm::vec3(7.0f)));
    Building(shared);
    // Still the marker and not (0, 0, -1): the second building found the mesh's id in the registry
    // and left the channel alone.
    EXPECT_EQ(shared->UVs(OutlineBuilding::SMOOTH_NORMALS_UV_CHANNEL).front(), glm::vec3(7.0f));
    // A copy is another mesh, with an id of its own.
    auto copy = std::make_shared<Mesh>(*shared);
    Building(copy);
    EXPECT_EQ(copy->UVs(OutlineBuilding::SMOOTH_NORMALS_UV_CHANNEL).front(), glm::vec3(0, 0, -1));
    // Three buildings but two meshes: the shared one counts once and the copy once.
    EXPECT_EQ(registry->Count(), 2u);
}

TEST_F(OutlineBuildingTest, BakedNormalsAreTakenAndDropWhenBakingIsOff) {
    auto mesh = Quad();
    auto building = world.CreateGameObject("Building");
    building->SetActive(false);
    building->AddComponent<engine::render::MeshFilter>()->SetMesh(mesh);
    auto outline = building->AddComponent<OutlineBuilding>(BuildingOutline::MaskMaterialAsset(),
                                                           BuildingOutline::FillMaterialAsset());
    outline->Construct(registry);
    outline->SetPrecomputeOutline(true);
    // OnValidate does the baking, so it has to follow the switch; it leaves one key for the one
    // mesh.
    outline->OnValidate();
    ASSERT_EQ(outline->BakeKeys().size(), 1u);
    // The values are replaced by (0, 1, 0), which computing would never give for this quad, so the
    // channel shows where its normals came from. This must happen before activation, when the
    // normals are written.
    outline->SetBaked(outline->BakeKeys(), {std::vector<glm::vec3>(4, glm::vec3(0, 1, 0))});
    building->SetActive(true);
    EXPECT_EQ(mesh->UVs(OutlineBuilding::SMOOTH_NORMALS_UV_CHANNEL).front(), glm::vec3(0, 1, 0));

    outline->SetPrecomputeOutline(false);
    outline->OnValidate();
    EXPECT_TRUE(outline->BakeKeys().empty());
    EXPECT_TRUE(outline->BakeValues().empty());
}

TEST_F(OutlineBuildingTest, WithoutBothMaterialsItLogsAndStaysDisabled) {
    auto outline = Building(Quad(), false);
    EXPECT_FALSE(outline->IsEnabled());
    // The renderers are still collected in this case, and no copy has been added to them.
    EXPECT_EQ(MaterialNames(*outline), (std::vector<std::string>{"Wall"}));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                      "OutlineBuilding: Please assign both mask and fill materials in the inspector."));
}

}  // namespace
