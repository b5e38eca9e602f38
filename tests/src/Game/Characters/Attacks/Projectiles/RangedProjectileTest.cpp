/*
 * Flies projectiles through the test world and checks how they end: by contact, by a blast or by
 * their lifetime. The flight tests place targets, launch, step enough frames to cover the flight,
 * and read the recorded hits, the explosion events and which pooled objects are in use. Two
 * parameterized suites run one check over a table each, the first of distances from a blast, the
 * second of shooters and camera views. Fifty frames make about one second, which ties the frame
 * counts to the lifetimes and speeds given to the weapons.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Projectiles/BulletTrailProvider.h"
#include "Game/Characters/Attacks/Projectiles/ExplosionRadiusVFX.h"
#include "Game/Characters/Attacks/Projectiles/HitEffect.h"
#include "Game/Characters/Attacks/Projectiles/HitPointsVFX.h"
#include "Game/Characters/Attacks/Projectiles/RangedProjectile.h"
#include "ProjectileTestWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Ref;
using GRVN::Game::Characters::Health::DeathReason;
using GRVN::Tests::Projectiles::FakeCharacterHealth;
using GRVN::Tests::Projectiles::ProjectileTestWorld;

// The main camera looks the same way, so targets on this line are in view until LookAway moves it.
const glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);
// Where the blasts of the explosion table go off, in front of the camera.
const glm::vec3 BLAST_CENTRE(0.0f, 0.0f, 20.0f);

class RangedProjectileTest : public ::testing::Test, public ProjectileTestWorld {
protected:
    // A projectile resting at the blast centre that goes off in the next frame (no impact on
    // collision, the rocket's look that no gravity pulls); the bullet layer does not touch the
    // characters, so nothing moves it before.
    void DetonateAt(const glm::vec3& centre, int32_t damage, float radius, float minPercentDamage) {
        physics->SetLayerCollision(k::Layers::BULLET, k::Layers::CHARACTER_BULLET_BODY, false);
        // The lifetime is a single step, so the one Frame below uses it up. The explosion radius
        // makes that end a blast; with a radius of 0 the projectile would just go back to its
        // pool.
        Launch(Look("rocket"),
               Weapon(damage, 0, engine::physics::PhysicsWorld::FIXED_DELTA, false, radius, minPercentDamage), centre,
               FORWARD);
        Frame();
    }
};

struct BlastCase {
    // From the blast centre to the character's root, along x. This sets the damage, not the
    // distance of the collider.
    float distance;
    // Where the character's one collider sits from its root, towards the blast.
    float colliderReach;
    // The share of the damage left at the edge of the radius: 0.3 of 100 gives 30 at distance 4.
    float minPercentDamage;
    float expectedDamage;
};

class BlastDamageTest : public RangedProjectileTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastDamageTest, FallsOffLinearlyFromTheCentreAndNeverBelowZero) {
    const BlastCase& c = GetParam();
    // Moving the sphere towards the blast lets a root outside the radius still be hurt: with the
    // root at 5 and a reach of 1.5, the sphere's centre is at 3.5, inside the radius of 4.
    Ref<FakeCharacterHealth> victim =
        Character(BLAST_CENTRE + glm::vec3(c.distance, 0.0f, 0.0f), {glm::vec3(-c.colliderReach, 0.0f, 0.0f)});
    DetonateAt(BLAST_CENTRE, 100, 4.0f, c.minPercentDamage);

    // The row that expects no damage also needs one recorded hit: a character in reach is dealt 0,
    // not passed over.
    ASSERT_EQ(victim->hits.size(), 1u);
    EXPECT_NEAR(victim->hits[0].damage, c.expectedDamage, 0.05f);
    EXPECT_EQ(victim->hits[0].reason, DeathReason::RagDoll);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(explosions[0].explosionRadius, 4.0f, 1e-6f);
    // At distance 0 there is no direction from the blast to the character, so nothing is asked of
    // the vector.
    if (c.distance > 0.0f) {
        // The record points from the blast to the character it hurt last.
        EXPECT_NEAR(explosions[0].shooterInformation.ShootingVector().x, 1.0f, 1e-3f);
    }
}

// The expected damage is 100 * (1 - distance / 4 * (1 - minimum share)), but not below 0. At 2
// with 0.3 it is 1 - 0.5 * 0.7 = 0.65, so 65. At 5 with 0.3 it is 1 - 1.25 * 0.7 = 0.125, so 12.5,
// less than the minimum share because the root is outside the radius. At 9 with 0 the result is
// negative and becomes 0.
INSTANTIATE_TEST_SUITE_P(Distances, BlastDamageTest,
                         ::testing::Values(BlastCase{0.0f, 0.0f, 0.3f, 100.0f}, BlastCase{2.0f, 0.0f, 0.3f, 65.0f},
                                           BlastCase{4.0f, 0.0f, 0.3f, 30.0f}, BlastCase{5.0f, 1.5f, 0.3f, 12.5f},
                                           BlastCase{9.0f, 5.0f, 0.0f, 0.0f}));

TEST_F(RangedProjectileTest, ABlastHandlesSixteenCollidersAndCountsEachColliderOfACharacter) {
    std::vector<Ref<FakeCharacterHealth>> crowd;
    // Seventeen characters stand evenly on a circle of radius 2, well inside the blast's 4, so
    // only the limit of 16 colliders can spare one of them.
    for (int32_t i = 0; i < 17; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / 17.0f);
        crowd.push_back(Character(BLAST_CENTRE + 2.0f * glm::vec3(std::cos(angle), 0.0f, std::sin(angle))));
    }
    DetonateAt(BLAST_CENTRE, 100, 4.0f, 0.3f);
    std::size_t hurt = 0;
    for (const Ref<FakeCharacterHealth>& character : crowd) {
        // The hits are summed because the test does not care which character is left out.
        hurt += character->hits.size();
    }
    EXPECT_EQ(hurt, 16u);
}

TEST_F(RangedProjectileTest, ACharacterWithTwoBulletCollidersTakesTheBlastTwice) {
    Ref<FakeCharacterHealth> victim =
        Character(BLAST_CENTRE + glm::vec3(2.0f, 0.0f, 0.0f), {glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f)});
    DetonateAt(BLAST_CENTRE, 100, 4.0f, 0.3f);
    ASSERT_EQ(victim->hits.size(), 2u);
    // The upper sphere is about 2.24 from the blast and the lower one 2, yet both hits are 65,
    // because the distance is taken to the root they share: 1 - 2 / 4 * 0.7 = 0.65.
    EXPECT_NEAR(victim->hits[0].damage, 65.0f, 0.05f);
    EXPECT_NEAR(victim->hits[1].damage, 65.0f, 0.05f);
}

TEST_F(RangedProjectileTest, ABulletWhoseLifetimeRunsOutGoesBackAtOnceWithoutDamageOrEffect) {
    const auto look = Look("bullet");
    // Stands 3 units beside the line of flight, so the bullet itself cannot touch it.
    Ref<FakeCharacterHealth> bystander = Character(glm::vec3(3.0f, 0.0f, 3.0f));
    Ref<RangedProjectile> bullet = Launch(look, Weapon(18, 20, 0.1f, true), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD);
    // Four frames are about 0.08 seconds of the lifetime of 0.1, so the bullet still flies. Two
    // more take it past the end.
    Frame(4);
    EXPECT_TRUE(bullet->Alive());
    Frame(2);

    EXPECT_FALSE(bullet->Alive());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    // Launch makes no objects in advance, so the one unused object is this bullet. It is back
    // without the one-second wait that follows a hit.
    EXPECT_EQ(Pool(look.projectile).UnusedPooledObjects().size(), 1u);
    EXPECT_TRUE(Pool(look.hitEffect).UsedPooledObjects().empty());
    EXPECT_TRUE(Pool(look.bloodEffect).UsedPooledObjects().empty());
    EXPECT_TRUE(bystander->hits.empty());
    // Its trail went back with it.
    EXPECT_TRUE(Pool(look.mainEffect).UsedPooledObjects().empty());
}

TEST_F(RangedProjectileTest, AProjectileThatNeitherHitsNorExplodesEndsAtItsLifetime) {
    const auto look = Look("grenade");
    // With no explosion radius, no impact on collision and nothing around to touch, only the
    // lifetime can end this grenade.
    Ref<RangedProjectile> dud = Launch(look, Weapon(50, 0, 0.1f, false), glm::vec3(0.0f, 5.0f, 10.0f), FORWARD);
    Frame(6);
    EXPECT_FALSE(dud->Alive());
    EXPECT_EQ(Pool(look.projectile).UnusedPooledObjects().size(), 1u);
    EXPECT_TRUE(explosions.empty());
}

TEST_F(RangedProjectileTest, AGrenadeBouncesOffTheGroundAndExplodesWhereItIsWhenItsLifetimeEnds) {
    const auto look = Look("grenade");
    // This wall is the ground: 1 high and centred at y = -0.5, it has its top at y = 0.
    Wall(glm::vec3(0.0f, -0.5f, 10.0f), glm::vec3(40.0f, 1.0f, 40.0f));
    // Starts 1 above the ground and heads down at 45 degrees, so it touches the ground long before
    // its second is over.
    Ref<RangedProjectile> grenade = Launch(look, Weapon(70, 6, 1.0f, false, 5.0f, 0.2f), glm::vec3(0.0f, 1.0f, 5.0f),
                                           glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f)));
    Frame(40);
    ASSERT_TRUE(grenade->Alive()) << "touching the ground does not end a grenade";
    EXPECT_GE(grenade->Position().y, 0.0f);
    EXPECT_GT(grenade->Position().z, 5.5f);
    glm::vec3 restingPlace(0.0f);
    // The position is noted before each frame, so restingPlace ends up as the last one seen while
    // the grenade was alive. Forty frames have used about 0.8 seconds, so 20 more are enough.
    for (int32_t frame = 0; frame < 20 && grenade->Alive(); ++frame) {
        restingPlace = grenade->Position();
        Frame();
    }
    EXPECT_FALSE(grenade->Alive());
    ASSERT_EQ(explosions.size(), 1u);
    // The tolerance covers the travel of the last frame, about 0.12 at a speed of 6.
    EXPECT_LT(glm::distance(explosions[0].position, restingPlace), 0.2f);
    // The explosion effect shows the blast.
    ASSERT_EQ(Pool(look.hitEffect).UsedPooledObjects().size(), 1u);
}

TEST_F(RangedProjectileTest, ARocketExplodesAtContactWithoutADirectHit) {
    Ref<FakeCharacterHealth> target = Character(glm::vec3(0.0f, 0.0f, 8.0f));
    Ref<RangedProjectile> rocket =
        Launch(Look("rocket"), Weapon(100, 20, 2.0f, true, 4.0f, 0.3f), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD);
    // At a speed of 20, the 5.5 units to the target's near side take about 14 frames. Thirty
    // frames are far short of the lifetime of 2 seconds, so contact must have ended the rocket.
    Frame(30);

    EXPECT_FALSE(rocket->Alive());
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_NEAR(explosions[0].position.z, 7.5f, 0.2f) << "at the contact point";
    // Exactly one hit, and for the blast's reason: touching the target deals no damage of its own.
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].reason, DeathReason::RagDoll);
    // The blast at z = 7.5 is 0.5 from the root at z = 8, which gives 1 - 0.5 / 4 * 0.7, or about
    // 91. The bound of 80 leaves room for a slightly different contact point.
    EXPECT_GT(target->hits[0].damage, 80.0f);
}

struct DirectHitCase {
    std::string name;
    // In the table below "0" is the local player's id.
    std::string shooterId;
    bool inView;
    bool bloodShown;
    // Checked only when blood is shown, because the number is part of the blood effect.
    bool numberShown;
};

class DirectHitTest : public RangedProjectileTest, public ::testing::WithParamInterface<DirectHitCase> {};

TEST_P(DirectHitTest, DealsTheWeaponsDamageAndShowsBloodOnlyInViewWithTheNumberOnlyForTheLocalPlayer) {
    const DirectHitCase& c = GetParam();
    // The camera moves before the launch, so it is already away when the hit is handled.
    if (!c.inView) {
        LookAway();
    }
    const auto look = Look("bullet");
    Ref<FakeCharacterHealth> target = Character(glm::vec3(0.0f, 0.0f, 8.0f));
    Launch(look, Weapon(18, 40, 2.0f, true), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD, c.shooterId);
    // At a speed of 40 the bullet covers the 5.5 units to the target in about 7 frames, and at 15
    // the blood effect is still in use.
    Frame(15);

    ASSERT_EQ(target->hits.size(), 1u);
    // Compared exactly, since a direct hit has no fall-off with distance.
    EXPECT_EQ(target->hits[0].damage, 18.0f);
    EXPECT_EQ(target->hits[0].reason, DeathReason::Bullet);
    EXPECT_EQ(target->hits[0].record.CharacterId(), c.shooterId);
    const auto& blood = Pool(look.bloodEffect).UsedPooledObjects();
    ASSERT_EQ(blood.size(), c.bloodShown ? 1u : 0u);
    EXPECT_TRUE(Pool(look.hitEffect).UsedPooledObjects().empty()) << "a character is no wall";
    if (c.bloodShown) {
        const Ref<GRVN::Game::Characters::Attacks::Projectiles::HitPointsVFX> number =
            blood[0]->GetComponent<GRVN::Game::Characters::Attacks::Projectiles::HitPointsVFX>();
        // The number's object is there for every shooter; it is switched off, not missing, when
        // the shot was not the local player's.
        EXPECT_EQ(number->HitPointsObject()->ActiveSelf(), c.numberShown);
        if (c.numberShown) {
            EXPECT_EQ(number->Text()->GetText(), "18");
        }
    }
}

// The last argument names each case by its name field, so a failure shows PoliceInView instead of
// an index. The names must therefore be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Shooters, DirectHitTest,
                         ::testing::Values(DirectHitCase{"LocalPlayerInView", "0", true, true, true},
                                           DirectHitCase{"PoliceInView", "police_1", true, true, false},
                                           DirectHitCase{"LocalPlayerOutOfView", "0", false, false, false}),
                         [](const ::testing::TestParamInfo<DirectHitCase>& param) { return param.param.name; });

TEST_F(RangedProjectileTest, AWallHitOutOfViewPlaysTheSoundWithTheParticlesHidden) {
    LookAway();
    const auto look = Look("bullet");
    Wall(glm::vec3(0.0f, 0.0f, 8.0f), glm::vec3(4.0f, 4.0f, 1.0f));
    Launch(look, Weapon(18, 40, 2.0f, true), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD);
    Frame(15);

    const auto& impacts = Pool(look.hitEffect).UsedPooledObjects();
    ASSERT_EQ(impacts.size(), 1u);
    // The wall's near face is at 8 - 0.5 = 7.5, and the effect is placed 0.05 in front of it.
    EXPECT_NEAR(impacts[0]->GetTransform().Position().z, 7.5f - 0.05f, 0.05f) << "just off the wall";
    const auto audio = impacts[0]->GetComponent<engine::audio::AudioSource>();
    ASSERT_EQ(audio->Requests().size(), 1u);
    EXPECT_EQ(audio->Requests()[0].kind, engine::audio::AudioSourceRequestKind::Play);
    // The particles are in the first child, so hiding them leaves the root with its audio source
    // as it is.
    EXPECT_FALSE(impacts[0]->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
}

TEST_F(RangedProjectileTest, AProjectileThatHitsIsDeactivatedAtOnceAndBackInItsPoolASecondLater) {
    const auto look = Look("bullet");
    Wall(glm::vec3(0.0f, 0.0f, 8.0f), glm::vec3(4.0f, 4.0f, 1.0f));
    Ref<RangedProjectile> bullet = Launch(look, Weapon(18, 40, 2.0f, true), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD);
    int32_t frames = 0;
    // Stops at the frame of the hit, so that the waiting time below is counted from the hit and
    // not from the launch.
    while (bullet->Alive() && frames < 30) {
        Frame();
        ++frames;
    }
    ASSERT_FALSE(bullet->Alive());
    EXPECT_FALSE(bullet->GetGameObject().ActiveSelf());
    // The bullet is inactive but still counts as used, so the pool does not yet hold it ready for
    // another shot.
    EXPECT_EQ(Pool(look.projectile).UsedPooledObjects().size(), 1u);

    // About 0.96 seconds after the hit the bullet is still out. Three more frames make about 1.02,
    // just past the second.
    Frame(48);
    EXPECT_EQ(Pool(look.projectile).UsedPooledObjects().size(), 1u);
    Frame(3);
    EXPECT_TRUE(Pool(look.projectile).UsedPooledObjects().empty());
    EXPECT_EQ(Pool(look.projectile).UnusedPooledObjects().size(), 1u);
}

TEST_F(RangedProjectileTest, AnImpactSoundsPitchVariesAroundItsBasePitchWithoutCompounding) {
    Ref<GameObject> impact = world.CreateGameObject("Impact");
    Ref<engine::audio::AudioSource> audio = impact->AddComponent<engine::audio::AudioSource>();
    // Set before the effect is given the source, so that 1.5 is the base its variation starts
    // from.
    audio->SetPitch(1.5f);
    Ref<GRVN::Game::Characters::Attacks::Projectiles::HitEffect> effect =
        impact->AddComponent<GRVN::Game::Characters::Attacks::Projectiles::HitEffect>();
    effect->SetAudioSource(audio);
    float lowest = 10.0f;
    float highest = 0.0f;
    // The same effect is set up 200 times. If each pitch were built on the one before, it would
    // soon drift out of the range from 1.2 to 1.8.
    for (int32_t i = 0; i < 200; ++i) {
        effect->Setup(true, true);
        lowest = std::min(lowest, audio->Pitch());
        highest = std::max(highest, audio->Pitch());
    }
    EXPECT_GE(lowest, 1.5f * 0.8f - 1e-5f);
    EXPECT_LE(highest, 1.5f * 1.2f + 1e-5f);
    // A pitch that never changes would pass the limits above, so the draws must also spread to
    // both sides of 1.5.
    EXPECT_LT(lowest, 1.4f);
    EXPECT_GT(highest, 1.6f);
}

TEST_F(RangedProjectileTest, FliesThroughItsShootersCollidersAndAllowsThemAgainOnceItEnds) {
    const auto look = Look("bullet");
    // This sphere reaches from z = 2.5 to 3.5, straight across the path from z = 2 to the target,
    // so the bullet cannot get there without passing through it.
    Ref<FakeCharacterHealth> shooter = Character(glm::vec3(0.0f, 0.0f, 3.0f));
    Ref<FakeCharacterHealth> target = Character(glm::vec3(0.0f, 0.0f, 9.0f));
    const Ref<engine::physics::Collider> shooterCollider =
        shooter->GetGameObject().GetComponentInChildren<engine::physics::Collider>();
    Ref<RangedProjectile> bullet =
        Launch(look, Weapon(18, 40, 2.0f, true), glm::vec3(0.0f, 0.0f, 2.0f), FORWARD, "0", {shooterCollider});
    // Both colliders are held here, so the same pair can be asked about again after the bullet has
    // ended.
    const Ref<engine::physics::Collider> own = bullet->GetGameObject().GetComponent<engine::physics::Collider>();
    EXPECT_TRUE(physics->IsCollisionIgnored(*own, *shooterCollider));
    Frame(20);

    EXPECT_TRUE(shooter->hits.empty());
    EXPECT_EQ(target->hits.size(), 1u);
    // The bullet object is reused from its pool, and a lasting exception would let a later shot by
    // someone else pass through this character.
    EXPECT_FALSE(physics->IsCollisionIgnored(*own, *shooterCollider));
}

TEST_F(RangedProjectileTest, TheMainEffectFollowsInFlightAndGoesBackWithTheProjectileWithoutItsTrailsMotion) {
    const auto look = Look("grenade");
    Ref<RangedProjectile> grenade =
        Launch(look, Weapon(70, 5, 0.5f, false, 5.0f, 0.2f), glm::vec3(0.0f, 3.0f, 10.0f), FORWARD);
    ASSERT_EQ(Pool(look.mainEffect).UsedPooledObjects().size(), 1u);
    // Held for the whole flight, because the trail leaves the list of used objects when the
    // grenade ends.
    const Ref<GameObject> trail = Pool(look.mainEffect).UsedPooledObjects()[0];
    const auto trails = trail->GetComponent<GRVN::Game::Characters::Attacks::Projectiles::BulletTrailProvider>();
    ASSERT_FALSE(trails->BulletTrails().empty());
    EXPECT_EQ(trails->BulletTrails()[0]->VelocityMode(), engine::render::ParticleVelocityMode::Local);
    // The blast marker shows the weapon's radius, its decal flat on the floor under it.
    const auto marker = trail->GetComponent<GRVN::Game::Characters::Attacks::Projectiles::ExplosionRadiusVFX>();
    ASSERT_TRUE(marker);
    // The parts are found by their order in the template, the radius second and the decal third;
    // the name check below guards the first of these lookups.
    const engine::Transform* radiusPart = trail->GetTransform().GetChild(1);
    EXPECT_EQ(radiusPart->GetGameObject().Name(), "ExplosionRadius");
    // Only this part takes the weapon's radius of 5. The root keeps its scale of 1, so the trail
    // is not enlarged with it.
    EXPECT_EQ(radiusPart->LocalScale(), glm::vec3(5.0f));
    EXPECT_EQ(trail->GetTransform().LocalScale(), glm::vec3(1.0f));
    const engine::Transform* decal = trail->GetTransform().GetChild(2);
    // The grenade starts at a height of 3, so this is a height in the world just above the floor,
    // not an offset from the grenade.
    EXPECT_NEAR(decal->Position().y, 0.1f, 1e-5f);
    // A dot product of 1 between unit quaternions means equal rotations, here a quarter turn about
    // x.
    EXPECT_NEAR(glm::dot(decal->Rotation(), glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f))), 1.0f,
                1e-5f);

    Frame(10);
    // At a speed of 5 one frame covers about 0.1, so the tolerance lets the effect trail by a
    // frame.
    EXPECT_NEAR(glm::distance(trail->GetTransform().Position(), grenade->Position()), 0.0f, 0.2f);
    // Thirty frames in all, about 0.6 seconds, are past the lifetime of 0.5.
    Frame(20);
    EXPECT_FALSE(grenade->Alive());
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_EQ(Pool(look.mainEffect).UnusedPooledObjects().size(), 1u);
    // The mode used in flight is undone on the way back, so the pooled trail does not carry it
    // into its next use.
    EXPECT_EQ(trails->BulletTrails()[0]->VelocityMode(), engine::render::ParticleVelocityMode::World);
}

}  // namespace
