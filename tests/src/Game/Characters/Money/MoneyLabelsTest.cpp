/*
 * Covers the visible side of money: the label over a plate, the variants of a pick-up and the
 * effects of a level-up. The components are driven by direct calls and judged by the state of
 * their scene objects, such as active icons, enabled canvases and child counts. Tests that build
 * objects from money templates must register those templates first, because the plain character
 * world used here is set up without them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../Templates/CharacterTestWorld.h"
#include "Game/Characters/Money/CharacterLevelProgression.h"
#include "Game/Characters/Money/MoneyCanvasComponent.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Game/Characters/Money/MoneyTemplates.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace GRVN::Game::Characters::Money {
namespace {

class MoneyLabelsTest : public ::testing::Test {
protected:
    Game::Characters::Testing::CharacterTestWorld scene;
};

// The listener is added before the first change, so the reported list shows one call per
// SetAmount, made after the new value can be read. An amount of 0 is written as "0" and does not
// leave the text blank.
TEST_F(MoneyLabelsTest, ALabelShowsItsAmountAndRichestIconAndReportsEveryChange) {
    engine::Ref<engine::GameObject> object = scene.world.CreateGameObject("Plate");
    engine::Ref<engine::ui::Canvas> canvas = object->AddComponent<engine::ui::Canvas>();
    engine::Ref<engine::ui::Text> text = object->AddComponent<engine::ui::Text>();
    engine::Ref<engine::GameObject> moneyIcon = scene.world.CreateGameObject("Money");
    engine::Ref<engine::GameObject> richestIcon = scene.world.CreateGameObject("Richest");
    engine::Ref<MoneyCanvasComponent> label = object->AddComponent<MoneyCanvasComponent>();
    label->SetParts({canvas, text, moneyIcon, richestIcon});
    std::vector<int32_t> reported;
    label->AmountChanged().Add([&reported](MoneyCanvasComponent& changed) { reported.push_back(changed.Amount()); });

    label->SetAmount(120);
    label->SetAmount(0);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_EQ(reported, (std::vector<int32_t>{120, 0}));
    // Goes both ways because the two icons exclude each other: setting the status swaps them, and
    // clearing it must bring the money icon back.
    for (bool richest : {true, false}) {
        label->SetRichestStatus(richest);
        EXPECT_EQ(richestIcon->ActiveSelf(), richest);
        EXPECT_EQ(moneyIcon->ActiveSelf(), !richest);
    }
    label->ShowCanvas(false);
    EXPECT_FALSE(canvas->IsEnabled());

    // A plate without icons or text changes only its values.
    engine::Ref<MoneyCanvasComponent> bare = scene.world.CreateGameObject("Bare")->AddComponent<MoneyCanvasComponent>();
    bare->SetAmount(5);
    bare->SetRichestStatus(true);
    bare->ShowCanvas(true);
    EXPECT_EQ(bare->Amount(), 5);
    EXPECT_TRUE(bare->IsRichest());
}

// One pick-up is reused for all indices, so each call must also switch off the variant shown
// before. Going from 3 to -1 shows this best: nothing new is switched on, yet variant 3 has to
// disappear.
TEST_F(MoneyLabelsTest, APickUpShowsOneVariantAndNoneForAnIndexOutsideItsList) {
    MoneyTemplates::Register(scene.world.App().Templates());
    engine::Ref<engine::GameObject> object =
        scene.container->InstantiateTemplate(MoneyTemplates::PICK_UP, engine::Pose{});
    engine::Ref<MoneyCanvasItem> pickUp = object->GetComponent<MoneyCanvasItem>();
    ASSERT_EQ(pickUp->Items().size(), static_cast<std::size_t>(MoneyTemplates::VARIANT_COUNT));
    for (int32_t index : {0, 2, 3, -1, 4}) {
        pickUp->ShowItem(index);
        for (int32_t i = 0; i < MoneyTemplates::VARIANT_COUNT; ++i) {
            EXPECT_EQ(pickUp->Items()[static_cast<std::size_t>(i)]->ActiveSelf(), i == index) << index;
        }
    }
}

// The flag passed to OnLevelIncreased selects the effect: false makes the level-up one and true
// the maximum-level one.
TEST_F(MoneyLabelsTest, ALevelUpMakesItsEffectOnTheCharacterForAWhile) {
    MoneyTemplates::Register(scene.world.App().Templates());
    engine::Ref<engine::GameObject> character = scene.world.CreateGameObject("Character");
    engine::Ref<CharacterLevelProgression> progression = character->AddComponent<CharacterLevelProgression>();
    progression->SetLevelUpTemplate(MoneyTemplates::LEVEL_UP_EFFECT);
    progression->SetMaxLevelTemplate(MoneyTemplates::MAX_LEVEL_EFFECT);

    progression->OnLevelIncreased(false);
    progression->OnLevelIncreased(true);
    const engine::Transform& root = character->GetTransform();
    // The second effect joins the first instead of replacing it, and children keep the order of
    // the calls, which is why the lookups below can go by index.
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_TRUE(root.GetChild(0)->Find("LevelUpSparks"));
    EXPECT_TRUE(root.GetChild(1)->Find("MaxLevelBurst"));

    // The extra 0.1 seconds carries the clock past the end of the effects' lifetime, so the check
    // does not sit exactly on the limit.
    scene.StepSeconds(CharacterLevelProgression::EFFECT_SECONDS + 0.1);
    EXPECT_EQ(root.ChildCount(), 0u) << "effects do not pile up";

    // A template name that is not registered must leave the character without a new child, and the
    // call must still return normally.
    progression->SetLevelUpTemplate("Money/NoSuchEffect");
    progression->OnLevelIncreased(false);
    EXPECT_EQ(root.ChildCount(), 0u);
}

}  // namespace
}  // namespace GRVN::Game::Characters::Money
