/*
 * Tests how a health loses and regains its value, when it dies, what it notifies, and how it shows
 * the heal effect. The fixture turns the three notifications into text lines in one list, so a
 * test can compare both their content and their order, and taking the list empties it for the next
 * step. The effect tests also hand the health an asset service and step frames, because the effect
 * is loaded after Restore has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Health/HealVFX.h"
#include "Game/Characters/Health/HealVFXTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "src/Game/Characters/Templates/CharacterTestWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::Characters::Health {
namespace {

using Data::ShooterInformation;
using Testing::CharacterTestWorld;

// A health on its own object with what its notifications said, in order.
class CharacterHealthTest : public ::testing::Test {
protected:
    // The callbacks are attached before a test calls Setup, so the ValueSet of the setup is logged
    // too.
    CharacterHealthTest() {
        object = characters.world.CreateGameObject("Hero");
        health = object->AddComponent<CharacterHealth>();
        health->ValueSet() += [this](float value) { calls.push_back("ValueSet " + Format(value)); };
        health->DamageTaken() +=
            [this](float damage, const ShooterInformation&) { calls.push_back("DamageTaken " + Format(damage)); };
        // Writes the damage held in the shooter record, which is separate from the damage dealt.
        // That is why a hit of 100 can end in a line with 7.
        health->Died() += [this](bool autoDestroy, const ShooterInformation& record) {
            calls.push_back(std::string("Died ") + (autoDestroy ? "auto" : "kept") + " " +
                            std::to_string(record.Damage()));
        };
    }

    // Shortens the six decimals of std::to_string: 30 goes from 30.000000 to 30. and then to 30,
    // and 0.9995 from 0.999500 to 0.9995. The zeros of 100 survive because the trimming stops at
    // the point.
    static std::string Format(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    // The swap leaves the list empty, so a comparison covers what was notified since the previous
    // call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    CharacterTestWorld characters;
    engine::Ref<engine::GameObject> object;
    engine::Ref<CharacterHealth> health;
    std::vector<std::string> calls;
};

struct DamageCase {
    const char* name;
    float fullValue;
    std::vector<float> damages;
    float expectedValue;
    bool expectedDead;
    std::vector<std::string> expectedCalls;
};

TEST_F(CharacterHealthTest, DamageLowersTheValueAndTheFirstHitThatLeavesAThousandthOrLessKills) {
    // The value stops at zero: 30 and then 100 taken from 100 leave 0, not -30. A rest of 0.0005
    // counts as dead but is kept as it is, not rounded down to zero.
    const std::vector<DamageCase> cases{
        {"a hit", 100.0f, {30.0f}, 70.0f, false, {"DamageTaken 30"}},
        {"a lethal hit", 100.0f, {30.0f, 100.0f}, 0.0f, true, {"DamageTaken 30", "DamageTaken 100", "Died kept 7"}},
        {"0.0005 left is dead", 1.0f, {0.9995f}, 0.0005f, true, {"DamageTaken 0.9995", "Died kept 7"}},
        {"0.002 left is alive", 1.0f, {0.998f}, 0.002f, false, {"DamageTaken 0.998"}},
        {"negative damage is ignored", 100.0f, {-10.0f}, 100.0f, false, {}},
        {"a dead character dies once",
         100.0f,
         {100.0f, 5.0f},
         0.0f,
         true,
         {"DamageTaken 100", "Died kept 7", "DamageTaken 5"}},
    };
    for (const DamageCase& current : cases) {
        SCOPED_TRACE(current.name);
        // The rows share one health, so the death of the row before has to be undone first. Setup
        // comes second and sets the row's own full value; Take then drops the lines that these two
        // calls produced.
        health->Restore(false);
        health->Setup(current.fullValue);
        Take();
        for (float damage : current.damages) {
            health->DealDamage(damage, ShooterInformation(Data::CharacterType::Police, "cop",
                                                          glm::vec3(1.0f, 0.0f, 0.0f), 1.0f, 0.0f, 7, {}, false, 0));
        }
        // The tolerance is far below the smallest expected rest of 0.0005, so it cannot hide a
        // value that was set to zero.
        EXPECT_NEAR(health->CurrentValue(), current.expectedValue, 1e-5f);
        EXPECT_EQ(health->IsDead(), current.expectedDead);
        EXPECT_EQ(Take(), current.expectedCalls);
    }
}

TEST_F(CharacterHealthTest, EveryHitSetsTheReasonAndKillDealsTheValuePlusOne) {
    health->Setup(100.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ValueSet 100"}));
    health->Kill(ShooterInformation());
    // Kill deals the current value plus one, here 100 + 1.
    EXPECT_EQ(Take(), (std::vector<std::string>{"DamageTaken 101", "Died kept 0"}));
    // Bullet is the reason used when the caller names none.
    EXPECT_EQ(health->DeathReason(), DeathReason::Bullet);
    // A second lethal hit notifies its damage and takes its reason, without a second death.
    health->DealDamage(50.0f, ShooterInformation(), DeathReason::RagDoll);
    EXPECT_EQ(health->DeathReason(), DeathReason::RagDoll);
    health->Kill(ShooterInformation(), DeathReason::OutOfBounds);
    // The value was already 0 when Kill came, so it deals 0 + 1. No Died line follows, because the
    // character was dead before both hits.
    EXPECT_EQ(Take(), (std::vector<std::string>{"DamageTaken 50", "DamageTaken 1"}));
    EXPECT_EQ(health->DeathReason(), DeathReason::OutOfBounds);

    // A restore brings the character back whole and keeps the last reason; it can die again.
    health->Restore(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ValueSet 100"}));
    EXPECT_FALSE(health->IsDead());
    EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
    EXPECT_EQ(health->DeathReason(), DeathReason::OutOfBounds);
    health->Kill(ShooterInformation(), DeathReason::RagDoll);
    // The full value is back, so Kill deals 101 again, and the death is notified a second time.
    EXPECT_EQ(Take(), (std::vector<std::string>{"DamageTaken 101", "Died kept 0"}));
}

TEST_F(CharacterHealthTest, ACharacterThatDestroysItselfGoesAfterTheDiedCallbacks) {
    health->SetAutoDestroyWhenDead(true);
    health->Setup(10.0f);
    bool aliveInCallback = false;
    // Added after the fixture's own callback. It looks at the object during the notification, when
    // the destruction must not have happened yet.
    health->Died() += [this, &aliveInCallback](bool, const ShooterInformation&) {
        aliveInCallback = object && !object->IsDestroyed();
    };
    health->DealDamage(10.0f, ShooterInformation());
    EXPECT_TRUE(aliveInCallback);
    EXPECT_EQ(Take(), (std::vector<std::string>{"ValueSet 10", "DamageTaken 10", "Died auto 0"}));
    // The destruction shows after a frame, not at the end of DealDamage.
    characters.world.StepFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(CharacterHealthTest, RestoreWithTheEffectAndNoAssetServiceLogsAndStillHeals) {
    health->Setup(100.0f);
    health->Kill(ShooterInformation());
    // The effect is asked for without a service to load it. Healing must not depend on that, so
    // the value comes back and the failure ends up in the log.
    health->Restore(true);
    EXPECT_FALSE(health->IsDead());
    EXPECT_FLOAT_EQ(health->CurrentValue(), 100.0f);
    Tests::ExpectErrors(characters.world.Logs(),
                        {"[CharacterHealth] Restore: Hero cannot show the heal effect without the asset reference "
                         "service"});
}

// The heal effect as a medkit shows it: loaded once through the service, made under the root
// through the container, shown for its duration in real time, released with the health.
TEST_F(CharacterHealthTest, TheHealEffectLoadsOncePlaysForItsDurationAndIsReleasedWithTheHealth) {
    const engine::assets::AssetReference asset{HealVFXTemplate::ASSET};
    object->GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 2.0f));
    health->SetAssetHealVFX(asset);
    health->SetAssetReferenceService(characters.assets);
    health->Setup(100.0f);
    // Comes before the first Restore, as the effect is made through the container.
    characters.container->Inject(*health);
    health->Restore(true);
    // Gives the load and the creation of the effect time to finish; HealEffect is read after that.
    characters.world.StepFrames(2);
    const engine::Ref<HealVFX> effect = health->HealEffect();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform().Parent(), &object->GetTransform());
    // The effect stands exactly at the root's position, so it has no offset of its own.
    EXPECT_EQ(effect->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 2.0f));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->Duration(), HealVFXTemplate::DURATION);
    std::vector<engine::Ref<engine::render::ParticleSystem>> particles;
    effect->GetGameObject().GetComponentsInChildren(particles, true);
    ASSERT_EQ(particles.size(), 2u);
    for (const auto& system : particles) {
        // One request per particle system is the mark of a single play; the later checks compare
        // against this count.
        EXPECT_EQ(system->Requests().size(), 1u);
    }
    const auto audio = effect->GetGameObject().GetComponent<engine::audio::AudioSource>();
    EXPECT_EQ(audio->Requests().size(), 1u);

    // A restore during the play neither restarts it nor makes another effect.
    health->Restore(true);
    characters.world.StepFrames(1);
    EXPECT_EQ(particles[0]->Requests().size(), 1u);
    EXPECT_EQ(object->GetTransform().ChildCount(), 1u);

    characters.StepSeconds(HealVFXTemplate::DURATION);
    // After its duration the effect is switched off but not destroyed, so it can be played again.
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    health->Restore(true);
    // True without another frame step: the effect is already loaded and made, so Restore starts it
    // at once.
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(particles[0]->Requests().size(), 2u);

    // Three restores with the effect hold one reference, because the asset was loaded for the
    // first of them alone.
    EXPECT_EQ(characters.services->Addressables()->ReferenceCount(asset), 1);
    characters.world.App().Scenes().Destroy(*object);
    characters.world.StepFrames(1);
    // Destroying the character gives that reference back.
    EXPECT_EQ(characters.services->Addressables()->ReferenceCount(asset), 0);
    EXPECT_TRUE(characters.world.Logs().Lines(engine::LogLevel::Error).empty());
}

TEST_F(CharacterHealthTest, AHealEffectThatCannotLoadShowsNothingAndIsLogged) {
    health->SetAssetHealVFX(engine::assets::AssetReference{"Characters/NoSuchEffect"});
    health->SetAssetReferenceService(characters.assets);
    health->Restore(true);
    characters.world.StepFrames(2);
    EXPECT_FALSE(health->HealEffect());
    // Without logging there is no message to look at, so the test ends with the check that no
    // effect was made.
    if (!GRVNLogger::LogsEnabled()) {
        return;
    }
    const std::vector<std::string> errors = Tests::ErrorMessages(characters.world.Logs());
    ASSERT_FALSE(errors.empty());
    // Compares the last error, since others may have been logged before it while the load failed.
    EXPECT_EQ(errors.back(),
              "[CharacterHealth] Restore: the heal effect 'Characters/NoSuchEffect' of Hero could not be loaded");
}

TEST(HealVFXTest, ADurationOfZeroOrLessCompletesAtOnce) {
    CharacterTestWorld characters;
    for (float duration : {0.0f, -1.0f}) {
        const auto effect = characters.world.CreateGameObject("Heal")->AddComponent<HealVFX>();
        effect->SetDuration(duration);
        // The task is complete when Play returns, with no frame stepped in between. The effect's
        // object ends up inactive, just as after a normal play.
        engine::Task<> play = effect->Play();
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::Health
