/*
 * Draws an outline by adding two private material copies to a building's renderers. Awake collects
 * the renderers, copies the assets and writes smoothed normals into the meshes; OnEnable then
 * appends the copies and OnDisable removes them. Changes of mode, colour or width only set
 * m_needsUpdate, and the next Update writes them to the copies. A missing copy makes OnEnable,
 * OnDisable and the property update do nothing, which covers an outline that woke without its
 * assets.
 */
#include "Game/WorldEffects/OutlineBuilding.h"

#include <algorithm>
#include <utility>

#include "Game/WorldEffects/OutlineMeshRegistry.h"
#include "Game/WorldEffects/SmoothNormals.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace GRVN::Game::WorldEffects {

namespace {

using engine::render::CompareFunction;

float AsProperty(CompareFunction function) {
    return static_cast<float>(static_cast<int32_t>(function));
}

// The components of type T on `root` and below it whose objects are active themselves, up to
// the root. Read from the flags the objects set, not their hierarchy state: while the root wakes,
// its children are not yet marked active in the hierarchy.
template <typename T>
std::vector<engine::Ref<T>> ActiveBelow(engine::GameObject& root) {
    std::vector<engine::Ref<T>> all;
    // Gathers broadly first; the filter below then decides by each object's own flag.
    root.GetComponentsInChildren<T>(all, true);
    std::erase_if(all, [&root](const engine::Ref<T>& component) {
        if (!component) {
            return true;
        }
        // Walks from the component up to the root, which is tested too. One inactive object on the
        // way drops the component, so an active window under an inactive wing is left out. Parents
        // above the root are not looked at.
        for (const engine::Transform* at = &component->GetTransform(); at != nullptr; at = at->Parent()) {
            if (!at->GetGameObject().ActiveSelf()) {
                return true;
            }
            if (&at->GetGameObject() == &root) {
                break;
            }
        }
        return false;
    });
    return all;
}

}  // namespace

// Turns a mode into depth tests and a width. With a width of 2, OutlineHidden gives the fill
// Greater and 2, so it passes only where something nearer was drawn, while OutlineVisible gives
// LessEqual and 2.
OutlineBuilding::ModeSettings OutlineBuilding::SettingsFor(Mode mode, float outlineWidth) {
    switch (mode) {
        case Mode::OutlineAll:
            return {CompareFunction::Always, CompareFunction::Always, outlineWidth};
        case Mode::OutlineVisible:
            return {CompareFunction::Always, CompareFunction::LessEqual, outlineWidth};
        case Mode::OutlineHidden:
            return {CompareFunction::Always, CompareFunction::Greater, outlineWidth};
        case Mode::OutlineAndSilhouette:
            return {CompareFunction::LessEqual, CompareFunction::Always, outlineWidth};
        case Mode::SilhouetteOnly:
            // The width is 0 whatever the caller asked for, so the fill is not pushed out beyond
            // the building's own shape.
            return {CompareFunction::LessEqual, CompareFunction::Greater, 0.0f};
    }
    // Reached only by a value outside the enum, such as a cast integer, which is treated as
    // OutlineAll.
    return {CompareFunction::Always, CompareFunction::Always, outlineWidth};
}

void OutlineBuilding::Construct(engine::di::Optional<OutlineMeshRegistry> meshRegistry) {
    m_meshRegistry = std::move(meshRegistry);
}

void OutlineBuilding::Awake() {
    // This list is fixed here and used by both OnEnable and OnDisable, so the copies are removed
    // from the same renderers they were added to. Renderers added below the building later get no
    // outline.
    m_renderers = ActiveBelow<engine::render::Renderer>(GetGameObject());
    if (!m_outlineMaskMaterialAsset || !m_outlineFillMaterialAsset) {
        GRVNLogger::LogError("OutlineBuilding: Please assign both mask and fill materials in the inspector.");
        SetEnabled(false);
        return;
    }
    // Copies, so that this building's settings do not alter the assets or other outlines made from
    // them.
    m_outlineMaskMaterial = std::make_shared<engine::render::Material>(*m_outlineMaskMaterialAsset);
    m_outlineMaskMaterial->SetName(MASK_INSTANCE_NAME);
    m_outlineFillMaterial = std::make_shared<engine::render::Material>(*m_outlineFillMaterialAsset);
    m_outlineFillMaterial->SetName(FILL_INSTANCE_NAME);
    // WriteSmoothNormals uses the registry without a check, so one must exist before that call.
    if (!m_meshRegistry) {
        m_meshRegistry = std::make_shared<OutlineMeshRegistry>();
    }
    WriteSmoothNormals();
    // The copies still hold the assets' values; the flag makes the first Update write this
    // outline's own settings.
    m_needsUpdate = true;
}

std::vector<glm::vec3> OutlineBuilding::NormalsFor(const engine::render::Mesh& mesh) const {
    // The index is checked against both lists, since SetBaked accepts lists of different lengths.
    // Meshes are matched by id, and one without a baked entry has its normals computed now.
    for (std::size_t i = 0; i < m_bakeKeys.size() && i < m_bakeValues.size(); ++i) {
        if (m_bakeKeys[i] && m_bakeKeys[i]->Id() == mesh.Id()) {
            return m_bakeValues[i];
        }
    }
    return SmoothNormals::Compute(mesh);
}

void OutlineBuilding::WriteSmoothNormals() {
    for (const auto& filter : ActiveBelow<engine::render::MeshFilter>(GetGameObject())) {
        const std::shared_ptr<engine::render::Mesh>& mesh = filter ? filter->GetMesh() : nullptr;
        // Register both asks and records: false means the mesh was written before. Two filters
        // sharing one mesh therefore cause a single write.
        if (!mesh || !m_meshRegistry->Register(mesh->Id())) {
            continue;
        }
        // A baked list of another length than the mesh's vertices is refused by the mesh.
        mesh->SetUVs(SMOOTH_NORMALS_UV_CHANNEL, NormalsFor(*mesh));
    }
}

void OutlineBuilding::OnEnable() {
    if (!m_outlineMaskMaterial || !m_outlineFillMaterial) {
        return;
    }
    for (const auto& rendererRef : m_renderers) {
        engine::render::Renderer* renderer = rendererRef.Get();
        // A renderer may have gone since Awake, so each reference is resolved again.
        if (!renderer) {
            continue;
        }
        std::vector<std::shared_ptr<const engine::render::Material>> materials = renderer->SharedMaterials();
        // Appended after the renderer's own materials, which keep their places: a list of two
        // becomes four, mask before fill.
        materials.push_back(m_outlineMaskMaterial);
        materials.push_back(m_outlineFillMaterial);
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void OutlineBuilding::OnDisable() {
    if (!m_outlineMaskMaterial || !m_outlineFillMaterial) {
        return;
    }
    for (const auto& rendererRef : m_renderers) {
        engine::render::Renderer* renderer = rendererRef.Get();
        if (!renderer) {
            continue;
        }
        std::vector<std::shared_ptr<const engine::render::Material>> materials = renderer->SharedMaterials();
        // Compares pointers, not names, so only this outline's copies go. The list is read afresh,
        // which keeps material changes made by others while the outline was on.
        std::erase_if(materials, [this](const std::shared_ptr<const engine::render::Material>& material) {
            return material == m_outlineMaskMaterial || material == m_outlineFillMaterial;
        });
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Once the copies are released OnDisable returns early, so they have to be off the renderers
// before this runs.
void OutlineBuilding::OnDestroy() {
    m_outlineMaskMaterial.reset();
    m_outlineFillMaterial.reset();
}

void OutlineBuilding::SetOutlineMode(Mode mode) {
    m_outlineMode = mode;
    m_needsUpdate = true;
}

void OutlineBuilding::SetOutlineColor(const glm::vec4& color) {
    m_outlineColor = color;
    m_needsUpdate = true;
}

void OutlineBuilding::SetOutlineWidth(float width) {
    m_outlineWidth = width;
    m_needsUpdate = true;
}

void OutlineBuilding::Update() {
    if (!m_needsUpdate) {
        return;
    }
    // Several setter calls between two Updates cost one rewrite, and the flag stays set until an
    // Update runs.
    m_needsUpdate = false;
    UpdateMaterialProperties();
}

void OutlineBuilding::UpdateMaterialProperties() {
    if (!m_outlineMaskMaterial || !m_outlineFillMaterial) {
        return;
    }
    m_outlineFillMaterial->SetVector(OUTLINE_COLOR_ID, m_outlineColor);
    // The width written is the mode's, not m_outlineWidth itself, so switching away from
    // SilhouetteOnly brings the chosen width back.
    const ModeSettings settings = SettingsFor(m_outlineMode, m_outlineWidth);
    m_outlineMaskMaterial->SetFloat(Z_TEST_ID, AsProperty(settings.maskZTest));
    m_outlineFillMaterial->SetFloat(Z_TEST_ID, AsProperty(settings.fillZTest));
    m_outlineFillMaterial->SetFloat(OUTLINE_WIDTH_ID, settings.fillOutlineWidth);
}

void OutlineBuilding::SetBaked(std::vector<std::shared_ptr<engine::render::Mesh>> keys,
                               std::vector<std::vector<glm::vec3>> values) {
    // Stored without checking; OnValidate is what drops lists whose lengths differ.
    m_bakeKeys = std::move(keys);
    m_bakeValues = std::move(values);
}

void OutlineBuilding::OnValidate() {
    m_needsUpdate = true;
    // With baking on, three keys and two values are both emptied and then baked anew below. With
    // baking off, any keys are emptied and the method stops at the next test.
    if ((!m_precomputeOutline && !m_bakeKeys.empty()) || m_bakeKeys.size() != m_bakeValues.size()) {
        m_bakeKeys.clear();
        m_bakeValues.clear();
    }
    if (!m_precomputeOutline || !m_bakeKeys.empty()) {
        return;
    }
    std::vector<engine::Ref<engine::render::MeshFilter>> filters;
    // Not narrowed by ActiveBelow as in Awake, so meshes under inactive objects can be baked as
    // well.
    GetGameObject().GetComponentsInChildren<engine::render::MeshFilter>(filters, true);
    for (const auto& filter : filters) {
        const std::shared_ptr<engine::render::Mesh>& mesh = filter ? filter->GetMesh() : nullptr;
        // A mesh shared by several filters is baked once, under its first appearance.
        if (!mesh || std::find(m_bakeKeys.begin(), m_bakeKeys.end(), mesh) != m_bakeKeys.end()) {
            continue;
        }
        // Key and value are pushed together, which keeps the same index for both as NormalsFor
        // expects.
        m_bakeKeys.push_back(mesh);
        m_bakeValues.push_back(SmoothNormals::Compute(*mesh));
    }
}

}  // namespace GRVN::Game::WorldEffects
