/*
 * Builds the objects behind dropped money and the level-up effects. Register hands the registry
 * one builder per template name, and each builder fills the root it is given with components and
 * children. The pick-up and bundle builders also pass the pieces they make to MoneyCanvasItem and
 * MoneyExplosionItem, which work on those references later.
 */
#include "Game/Characters/Money/MoneyTemplates.h"

#include <string>
#include <vector>

#include "Auto-generated/Layers.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneyExplosionItem.h"
#include "Utils/Billboards/Billboard.h"
#include "Utils/UI/UiElementBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::Money {

namespace {

using engine::GameObject;
using engine::Ref;

// Leaves the label above the tallest variant, which is 0.4 high.
constexpr float LABEL_HEIGHT = 1.2f;
// Brings the label's 160 by 60 units down to 1.6 by 0.6 in the root's space.
constexpr float LABEL_SCALE = 0.01f;
constexpr float EFFECT_DURATION = 1.5f;

Ref<GameObject> Child(GameObject& parent, const char* name) {
    return parent.GetScene().CreateGameObject(name, &parent.GetTransform());
}

// Bundles grow with the pack kind: 1, 2, 3 and 4 stacked bundles.
// Bundles of notes: green boxes, one material for them all.
void PaintAsMoney(engine::render::Renderer& renderer) {
    // Made on the first call and shared from then on, so a change to this material shows on thrown
    // bundles and pick-ups alike.
    static const auto MATERIAL =
        std::make_shared<const engine::render::Material>("Money", glm::vec4(0.30f, 0.78f, 0.36f, 1.0f));
    renderer.SetShape(engine::render::PrimitiveShape::Box);
    renderer.SetSharedMaterials({MATERIAL});
}

void AddVariant(GameObject& root, int32_t index, std::vector<Ref<GameObject>>& items) {
    Ref<GameObject> variant = Child(root, ("Variant" + std::to_string(index)).c_str());
    // Index 0 is 0.1 high, index 3 is 0.4.
    const float height = MoneyTemplates::BUNDLE_SIZE.y * static_cast<float>(index + 1);
    glm::vec3 size = MoneyTemplates::BUNDLE_SIZE;
    size.y = height;
    Ref<engine::render::Renderer> renderer = variant->AddComponent<engine::render::Renderer>();
    // Centred at half its height, so that each variant stands on the root's origin instead of
    // sinking below it.
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f, height / 2.0f, 0.0f), size));
    PaintAsMoney(*renderer);
    // Variants start hidden; ShowItem turns on the one that matches the pack.
    variant->SetActive(false);
    // Added in index order, because ShowItem uses the position in this list as the variant index.
    items.push_back(variant);
}

void BuildPickUp(GameObject& root) {
    root.SetLayer(k::Layers::MONEY);
    Ref<engine::physics::BoxCollider> trigger = root.AddComponent<engine::physics::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(MoneyTemplates::PICK_UP_TRIGGER_SIZE);
    // Raised by half its height, 0.3, so the trigger box also starts at the root's origin and
    // reaches up to 0.6.
    trigger->SetCenter(glm::vec3(0.0f, MoneyTemplates::PICK_UP_TRIGGER_SIZE.y / 2.0f, 0.0f));
    std::vector<Ref<GameObject>> items;
    for (int32_t index = 0; index < MoneyTemplates::VARIANT_COUNT; ++index) {
        AddVariant(root, index, items);
    }
    Ref<GameObject> label = Child(root, "Label");
    label->GetTransform().SetLocalPosition(glm::vec3(0.0f, LABEL_HEIGHT, 0.0f));
    label->GetTransform().SetLocalScale(glm::vec3(LABEL_SCALE));
    Ref<engine::ui::Canvas> canvas = label->AddComponent<engine::ui::Canvas>();
    canvas->SetRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
    label->AddComponent<engine::ui::RectTransform>()->SetSizeDelta(glm::vec2(160.0f, 60.0f));
    Ref<engine::ui::Text> text =
        Utils::UI::UiElementBuilder::CreateLabel(*label, "Amount", Utils::UI::UiElementBuilder::Stretch(), "");
    Ref<Utils::Billboard> billboard = label->AddComponent<Utils::Billboard>();
    Ref<MoneyCanvasItem> item = root.AddComponent<MoneyCanvasItem>();
    // A pick-up has neither a money icon nor a richest icon, so SetRichestStatus only stores its
    // flag here.
    item->SetParts({canvas, text, {}, {}});
    item->SetItems(std::move(items));
    item->SetBillboard(billboard);
}

void BuildExplosionItem(GameObject& root) {
    root.SetLayer(k::Layers::MONEY_EXPLOSION);
    Ref<engine::physics::Rigidbody> body = root.AddComponent<engine::physics::Rigidbody>();
    body->SetMass(0.2f);
    Ref<engine::physics::BoxCollider> box = root.AddComponent<engine::physics::BoxCollider>();
    // The collider and the rendered bounds share one size, so a bundle collides as large as it
    // looks.
    box->SetSize(MoneyTemplates::BUNDLE_SIZE);
    Ref<engine::render::Renderer> renderer = root.AddComponent<engine::render::Renderer>();
    renderer->SetLocalBounds(engine::math::Bounds(glm::vec3(0.0f), MoneyTemplates::BUNDLE_SIZE));
    PaintAsMoney(*renderer);
    // The item needs both references: without the body it is never pushed, and without the box its
    // resting position is not corrected. The torque range keeps its defaults.
    root.AddComponent<MoneyExplosionItem>()->SetBody(body, box);
}

void BuildEffect(GameObject& root, const char* particlesName) {
    Ref<engine::render::ParticleSystem> particles =
        Child(root, particlesName)->AddComponent<engine::render::ParticleSystem>();
    particles->SetDuration(EFFECT_DURATION);
    // Without looping, an effect ends by itself after EFFECT_DURATION.
    particles->SetLoop(false);
}

}  // namespace

void MoneyTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(PICK_UP, BuildPickUp);
    templates.Register(EXPLOSION_ITEM, BuildExplosionItem);
    // A builder receives only the root, so the lambdas supply the name of the particle child.
    templates.Register(LEVEL_UP_EFFECT, [](GameObject& root) { BuildEffect(root, "LevelUpSparks"); });
    templates.Register(MAX_LEVEL_EFFECT, [](GameObject& root) { BuildEffect(root, "MaxLevelBurst"); });
}

}  // namespace GRVN::Game::Characters::Money
