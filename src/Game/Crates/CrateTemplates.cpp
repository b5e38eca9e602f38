/*
 * Turns a list of crate looks, read as JSON, into object templates whose crates are assembled in
 * code. Register gives each look a builder in the template registry and an entry in the asset
 * catalog under one shared name, then publishes a table from model ids to those names. Build does
 * its work later, when the registry runs the stored builder, and needs only the copy of the look
 * captured with it.
 */
#include "Game/Crates/CrateTemplates.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "Game/Crates/MedkitCrate.h"
#include "Game/Crates/WeaponCrate.h"
#include "Utils/Billboards/Billboard.h"
#include "Utils/Logger/GRVNLogger.h"
#include "Utils/Settings/AssetIdRef.h"
#include "Utils/Settings/AssetReferenceTable.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenAnimationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Crates {
namespace {

using engine::GameObject;
using engine::Ref;

// Brings the label's canvas of 200 by 50 down to 2 by 0.5 in the visual layer's units.
constexpr float LABEL_SCALE = 0.01f;

// One model of the looks resource. Colour and size are lists (r, g, b, a) and (x, y, z).
struct CrateLook {
    // Serves as the material's name, the table's key and, behind the prefix, the template's name.
    std::string model;
    CrateType type = CrateType::Weapon;
    std::vector<float> color;
    std::vector<float> size;

    // Ties each JSON key to its member; a new member is not read until it has an entry here.
    static constexpr auto Fields() {
        return std::tuple{
            engine::json::Field{"model", &CrateLook::model}, engine::json::Field{"type", &CrateLook::type},
            engine::json::Field{"color", &CrateLook::color}, engine::json::Field{"size", &CrateLook::size}};
    }
};

struct CrateLooks {
    std::vector<CrateLook> crates;

    static constexpr auto Fields() { return std::tuple{engine::json::Field{"crates", &CrateLooks::crates}}; }
};

void LogUnread(const std::string& reason) {
    GRVNLogger::LogError("[CrateTemplates] Register: " + reason);
}

// Yields nullopt both for missing text and for text that does not parse. Each case is logged here,
// so the caller need not report it.
std::optional<CrateLooks> ReadLooks(const engine::assets::Resources& resources) {
    const std::optional<std::string> text = resources.LoadText(CrateTemplates::LOOKS_RESOURCE);
    if (!text) {
        LogUnread("no crate looks at " + std::string(CrateTemplates::LOOKS_RESOURCE));
        return std::nullopt;
    }
    std::string error;
    std::optional<CrateLooks> looks = engine::json::FromText<CrateLooks>(*text, &error);
    if (!looks) {
        LogUnread(error);
    }
    return looks;
}

glm::vec4 ColorOf(const CrateLook& look) {
    // Any count but four gives opaque white, so a colour of (1, 0, 0) without alpha comes out
    // white, not red.
    if (look.color.size() != 4) {
        return glm::vec4(1.0f);
    }
    return glm::vec4(look.color[0], look.color[1], look.color[2], look.color[3]);
}

glm::vec3 SizeOf(const CrateLook& look) {
    // Any count but three gives a cube of 0.7 a side.
    if (look.size.size() != 3) {
        return glm::vec3(0.7f);
    }
    return glm::vec3(look.size[0], look.size[1], look.size[2]);
}

Ref<GameObject> Child(GameObject& parent, const char* name) {
    return parent.GetScene().CreateGameObject(name, &parent.GetTransform());
}

// The box on the ground, bobbing while it is seen (the crate starts and pauses the bob).
void AddBox(GameObject& visual, const CrateLook& look, const glm::vec3& size) {
    Ref<GameObject> box = Child(visual, "Box");
    Ref<engine::render::Renderer> renderer = box->AddComponent<engine::render::Renderer>();
    // The centre is raised by half the height so that the box stands on its parent's origin: a
    // height of 0.7 puts the centre at 0.35 and the box between 0 and 0.7.
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f, size.y / 2.0f, 0.0f), size));
    renderer->SetShape(engine::render::PrimitiveShape::Box);
    renderer->SetSharedMaterials({std::make_shared<const engine::render::Material>(look.model, ColorOf(look))});
    engine::tween::TweenAnimationSettings bob;
    bob.id = "Idle";
    bob.kind = engine::tween::TweenKind::LocalMove;
    // The animation sits on the visual layer but moves only the box, so the label beside it stays
    // still.
    bob.target = box;
    bob.from = glm::vec4(0.0f);
    bob.to = glm::vec4(0.0f, CrateTemplates::BOB_HEIGHT, 0.0f, 0.0f);
    bob.duration = CrateTemplates::BOB_SECONDS;
    bob.ease = engine::tween::Ease::InOutSine;
    bob.loops = -1;
    // Yoyo runs back the way it came: 0.8 seconds up and 0.8 down make one full bob of 1.6
    // seconds.
    bob.loopType = engine::tween::LoopType::Yoyo;
    bob.autoPlay = false;
    visual.AddComponent<engine::tween::TweenAnimation>(bob);
}

void AddLabel(GameObject& visual, WeaponCrate& crate, float boxHeight) {
    Ref<GameObject> label = Child(visual, "Label");
    // A box 0.7 high puts the label at 1.1, above the 0.85 that the box's top reaches at the peak
    // of its bob.
    label->GetTransform().SetLocalPosition(glm::vec3(0.0f, boxHeight + CrateTemplates::LABEL_GAP, 0.0f));
    label->GetTransform().SetLocalScale(glm::vec3(LABEL_SCALE));
    label->AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    label->AddComponent<engine::ui::RectTransform>()->SetSizeDelta(glm::vec2(200.0f, 50.0f));
    Ref<engine::ui::Text> text =
        Utils::UI::UiElementBuilder::CreateLabel(*label, "Weapon", Utils::UI::UiElementBuilder::Stretch(), "");
    // The crate needs both parts: the billboard that turns the label and the text, which reads
    // "Weapon" until it is changed.
    crate.SetLabel(label->AddComponent<Utils::Billboard>(), text);
}

void Build(GameObject& root, const CrateLook& look) {
    const glm::vec3 size = SizeOf(look);
    Ref<GameObject> visual = Child(root, CrateTemplates::VISUAL_LAYER);
    AddBox(*visual, look, size);
    Ref<BaseCrate> crate;
    // Every type other than Medkit is built as a weapon crate, so a new kind needs its own branch
    // here.
    if (look.type == CrateType::Medkit) {
        root.SetName("MedkitCrate");
        crate = root.AddComponent<MedkitCrate>();
    } else {
        root.SetName("WeaponCrate");
        Ref<WeaponCrate> weapon = root.AddComponent<WeaponCrate>();
        AddLabel(*visual, *weapon, size.y);
        crate = weapon;
    }
    crate->SetVisualLayer(visual);
    // Called last, when the visual layer and, for a weapon crate, the label are already set.
    crate->UpgradeReferendes();
}

}  // namespace

// A model id "Small" gives "Crates/Small". The registry, the catalog and the table must agree on
// this name, so build it here and nowhere else.
std::string CrateTemplates::TemplateName(std::string_view crateModel) {
    return std::string(TEMPLATE_PREFIX) + std::string(crateModel);
}

void CrateTemplates::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog,
                              const engine::assets::Resources& resources) {
    std::vector<Utils::AssetIdRef> table;
    if (const std::optional<CrateLooks> looks = ReadLooks(resources)) {
        for (const CrateLook& look : looks->crates) {
            const std::string name = TemplateName(look.model);
            // The look is captured by value, since the list it comes from is gone once this block
            // ends while the builder runs later.
            templates.Register(name, [look](GameObject& root) { Build(root, look); });
            // The catalog's asset carries only the name; the objects themselves come from the
            // builder registered under it.
            catalog.Register<engine::assets::ObjectTemplate>(name, [name] {
                return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{name});
            });
            table.push_back({look.model, engine::assets::AssetReference{name}});
        }
    }
    // Registered even when the looks could not be read, so the table's id still resolves, to an
    // empty table.
    catalog.Register<Utils::AssetReferenceTable>(
        std::string(TABLE_ID), [table] { return std::make_shared<Utils::AssetReferenceTable>(table); });
}

}  // namespace GRVN::Game::Crates
