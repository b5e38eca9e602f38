#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "Game/WorldEffects/OutlineMeshRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/render/CompareFunction.h"
#include "engine/render/Material.h"

namespace engine::render {
class Mesh;
class Renderer;
}  // namespace engine::render

namespace GRVN::Game::WorldEffects {

// A building's outline, drawn by two extra materials, copies of the mask and fill assets, that
// it appends to the material list of every renderer below it while it is enabled and takes away
// again when disabled. The fill pass pushes the outline out along smoothed normals, written once
// per mesh into the mesh's fourth texture-coordinate channel (SmoothNormals; baked lists are used
// when present); a mesh already written in this run, by id in the OutlineMeshRegistry, is left
// alone. Meshes here hold one list of triangles, so the extra materials cover the whole mesh
// with nothing to combine. The renderers and meshes are those active below it when it wakes.
// Changing the mode, colour or width rewrites the copies' properties in the next Update.
// Without both material assets it logs an error and stays disabled.
class OutlineBuilding : public engine::di::Injectable<OutlineBuilding, engine::Behaviour> {
public:
    enum class Mode : int32_t {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4,
    };

    // What a mode sets on the two copies.
    struct ModeSettings {
        engine::render::CompareFunction maskZTest;
        engine::render::CompareFunction fillZTest;
        float fillOutlineWidth;
        bool operator==(const ModeSettings&) const = default;
    };

    static constexpr int32_t OUTLINE_COLOR_ID = engine::render::Material::PropertyToID("_OutlineColor");
    static constexpr int32_t OUTLINE_WIDTH_ID = engine::render::Material::PropertyToID("_OutlineWidth");
    static constexpr int32_t Z_TEST_ID = engine::render::Material::PropertyToID("_ZTest");
    static constexpr int32_t SMOOTH_NORMALS_UV_CHANNEL = 3;
    static constexpr const char* MASK_INSTANCE_NAME = "OutlineMask (Instance)";
    static constexpr const char* FILL_INSTANCE_NAME = "OutlineFill (Instance)";
    static constexpr float DEFAULT_OUTLINE_WIDTH = 2.0f;

    static ModeSettings SettingsFor(Mode mode, float outlineWidth);

    OutlineBuilding() = default;
    // With the two material assets, for an object that wakes as the outline is added.
    OutlineBuilding(std::shared_ptr<const engine::render::Material> outlineMaskMaterialAsset,
                    std::shared_ptr<const engine::render::Material> outlineFillMaterialAsset)
        : m_outlineMaskMaterialAsset(std::move(outlineMaskMaterialAsset)),
          m_outlineFillMaterialAsset(std::move(outlineFillMaterialAsset)) {}

    // The run's registry of written meshes; without one this outline keeps a registry of its own.
    void Construct(engine::di::Optional<OutlineMeshRegistry> meshRegistry);

    // Set before the object wakes.
    void SetOutlineMaskMaterialAsset(std::shared_ptr<const engine::render::Material> material) {
        m_outlineMaskMaterialAsset = std::move(material);
    }
    void SetOutlineFillMaterialAsset(std::shared_ptr<const engine::render::Material> material) {
        m_outlineFillMaterialAsset = std::move(material);
    }

    Mode OutlineMode() const { return m_outlineMode; }
    void SetOutlineMode(Mode mode);
    const glm::vec4& OutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(const glm::vec4& color);
    float OutlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width);

    // Baked smoothed normals: one list per mesh, in the same order.
    bool PrecomputeOutline() const { return m_precomputeOutline; }
    void SetPrecomputeOutline(bool precompute) { m_precomputeOutline = precompute; }
    const std::vector<std::shared_ptr<engine::render::Mesh>>& BakeKeys() const { return m_bakeKeys; }
    const std::vector<std::vector<glm::vec3>>& BakeValues() const { return m_bakeValues; }
    void SetBaked(std::vector<std::shared_ptr<engine::render::Mesh>> keys, std::vector<std::vector<glm::vec3>> values);
    // What a designer's change of a setting does: the copies are rewritten at the next Update;
    // baked lists that no longer apply (baking off, or keys and values out of step) are emptied;
    // with baking on and nothing baked, the distinct meshes below are baked now.
    void OnValidate();

    // Empty until it woke with both assets.
    const std::shared_ptr<engine::render::Material>& MaskMaterial() const { return m_outlineMaskMaterial; }
    const std::shared_ptr<engine::render::Material>& FillMaterial() const { return m_outlineFillMaterial; }
    const std::vector<engine::Ref<engine::render::Renderer>>& Renderers() const { return m_renderers; }
    bool NeedsUpdate() const { return m_needsUpdate; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WriteSmoothNormals();
    void UpdateMaterialProperties();
    std::vector<glm::vec3> NormalsFor(const engine::render::Mesh& mesh) const;

    std::shared_ptr<const engine::render::Material> m_outlineMaskMaterialAsset;
    std::shared_ptr<const engine::render::Material> m_outlineFillMaterialAsset;
    Mode m_outlineMode = Mode::OutlineAll;
    glm::vec4 m_outlineColor{1.0f};
    float m_outlineWidth = DEFAULT_OUTLINE_WIDTH;
    bool m_precomputeOutline = false;
    std::vector<std::shared_ptr<engine::render::Mesh>> m_bakeKeys;
    std::vector<std::vector<glm::vec3>> m_bakeValues;

    std::vector<engine::Ref<engine::render::Renderer>> m_renderers;
    std::shared_ptr<engine::render::Material> m_outlineMaskMaterial;
    std::shared_ptr<engine::render::Material> m_outlineFillMaterial;
    std::shared_ptr<OutlineMeshRegistry> m_meshRegistry;
    bool m_needsUpdate = false;
};

constexpr auto EnumEntries(OutlineBuilding::Mode) {
    using Mode = OutlineBuilding::Mode;
    return std::array{engine::EnumEntry{Mode::OutlineAll, "OutlineAll"},
                      engine::EnumEntry{Mode::OutlineVisible, "OutlineVisible"},
                      engine::EnumEntry{Mode::OutlineHidden, "OutlineHidden"},
                      engine::EnumEntry{Mode::OutlineAndSilhouette, "OutlineAndSilhouette"},
                      engine::EnumEntry{Mode::SilhouetteOnly, "SilhouetteOnly"}};
}

}  // namespace GRVN::Game::WorldEffects
