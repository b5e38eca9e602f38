/*
 * Checks two effect components on instances made straight from the look templates, without a pool.
 * Each test sets a value, steps frames, reads the transform that the animation moves or scales,
 * then sets a value again to see it begin afresh.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Game/Characters/Attacks/Projectiles/ExplosionRadiusVFX.h"
#include "Game/Characters/Attacks/Projectiles/HitPointsVFX.h"
#include "ProjectileTestWorld.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Ref;
using GRVN::Game::Characters::Attacks::Projectiles::ExplosionRadiusVFX;
using GRVN::Game::Characters::Attacks::Projectiles::HitPointsVFX;

class ProjectileEffectsTest : public ::testing::Test, public GRVN::Tests::Projectiles::ProjectileTestWorld {
protected:
    Ref<GameObject> Make(const std::string& templateName) {
        return container->InstantiateTemplate(templateName, &pools->GetTransform());
    }
};

TEST_F(ProjectileEffectsTest, TheDamageNumberReplaysItsTweensFromTheStartOnEveryHit) {
    Ref<GameObject> blood = Make(Look("bullet").bloodEffect);
    const Ref<HitPointsVFX> number = blood->GetComponent<HitPointsVFX>();
    const engine::Transform& numberTransform = number->HitPointsObject()->GetTransform();

    number->SetHitPoints(42);
    EXPECT_EQ(number->Text()->GetText(), "42");
    // The height is copied after 25 frames, because numberTransform is a live reference that jumps
    // back at the next hit.
    Frame(25);
    const float risen = numberTransform.LocalPosition().y;
    EXPECT_GT(risen, 1.6f);

    number->SetHitPoints(7);
    Frame();
    EXPECT_EQ(number->Text()->GetText(), "7");
    EXPECT_LT(numberTransform.LocalPosition().y, risen) << "started over";
}

TEST_F(ProjectileEffectsTest, TheBlastMarkerFillsOverTheDurationItIsGiven) {
    Ref<GameObject> trail = Make(Look("grenade").mainEffect);
    const Ref<ExplosionRadiusVFX> marker = trail->GetComponent<ExplosionRadiusVFX>();
    // The fill is found by its place in the template, so reordering the template's children breaks
    // this lookup.
    const engine::Transform& fill = *trail->GetTransform().GetChild(1)->GetChild(0);

    marker->SetRadius(4.0f, true);
    marker->SetDuration(2.0f);
    // Fifty frames are about one second, half of the duration of 2. The next 55 go past its end,
    // where the fill must stay at 1.
    Frame(50);
    EXPECT_NEAR(fill.LocalScale().x, 0.5f, 0.05f);
    Frame(55);
    EXPECT_NEAR(fill.LocalScale().x, 1.0f, 1e-4f);

    // Shown again, for a whole effect: the fill starts over and the effect takes the radius.
    marker->SetRadius(2.0f, false);
    Frame();
    EXPECT_LT(fill.LocalScale().x, 0.1f);
    EXPECT_EQ(trail->GetTransform().LocalScale(), glm::vec3(2.0f));
}

}  // namespace
