/*
 * Checks that the weapon models in a character's hand follow the weapon service and the grenade
 * service. The fixture puts a hand with one model per weapon id under the rig's shooter and
 * connects the chooser to the rig's weapons and attack, a fake animation and a grenade service.
 * The tests then change the weapon or throw a grenade and read the outcome from the active models,
 * the attack's spawn point, the look requests and the recorded poses. Build has to run first in a
 * fixture test, since the chooser and the animation are empty until then. The last two tests use
 * the builder alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Grenades/CharacterGrenadeService.h"
#include "Game/Characters/Attacks/WeaponChooser.h"
#include "Game/Characters/Attacks/WeaponModelsBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "src/Game/Characters/Attacks/AttackTestRig.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Characters::Attacks::Tests {
namespace {

using Services::Weapons::Data::WeaponType;
using ::testing::ElementsAre;

// Relative to the shooter, which starts unturned at the origin, so this is also the hand's world
// position until a test moves the shooter. A weapon's muzzle then lies at (0.3, 1.2, 0.8).
constexpr glm::vec3 HAND{0.3f, 1.2f, 0.2f};
constexpr glm::vec3 MUZZLE_OFFSET{0.0f, 0.0f, 0.6f};

// Differs from the rifle in pose and look as well as in id, so a recorded pose or load request
// tells which weapon caused it.
WeaponInfoRecord Pistol() {
    WeaponInfoRecord info = Rifle();
    info.Id = "pistol";
    info.WeaponType = WeaponType::WithPistol;
    info.ProjectileViewSettings = "rocket";
    return info;
}

WeaponInfoRecord Grenade() {
    WeaponInfoRecord info;
    info.Id = "grenade";
    // Two frames, so a test that steps three sees the throw end.
    info.SecondsToActivate = 0.25f;
    info.ReloadTime = 1.0f;
    return info;
}

// The rig's shooter holding a rifle, with a hand carrying the models of `weaponIds` and the
// weapon chooser over them, its animation and a grenade service.
class WeaponChooserTest : public ::testing::Test {
protected:
    // The rifle is in hand before Init and no weapon change follows, so Init itself has to bring
    // the model, muzzle, look and pose up to date.
    void Build(const std::vector<std::string>& weaponIds) {
        hand->GetTransform().SetParent(&rig.shooter->GetTransform(), false);
        hand->GetTransform().SetLocalPosition(HAND);
        animation = rig.shooter->AddComponent<FakeAnimation>();
        chooser = WeaponModelsBuilder::AddWeaponModels(*rig.shooter, hand->GetTransform(), weaponIds, MUZZLE_OFFSET);
        rifle = std::make_shared<WeaponData>(Rifle());
        // Put into the service directly, because the rig's Hold would request the look itself;
        // this way the request counted by the tests is the chooser's.
        rig.weapons->Weapons().push_back(rifle);
        rig.weapons->SetCurrentWeapon(rifle, true);
        grenades->Initialize();
        grenades->Setup(Grenade());
        chooser->Init(rig.weapons, animation, rig.attack, grenades);
    }

    // The ids of the models shown.
    std::vector<std::string> Shown() const {
        // Follows the order of the entries and would list two models shown at once, so an exact
        // match also proves that the others are hidden.
        std::vector<std::string> shown;
        for (const WeaponChooser::WeaponContext& context : chooser->WeaponContexts()) {
            if (context.weaponModel->ActiveSelf()) {
                shown.push_back(context.weaponId);
            }
        }
        return shown;
    }

    // Gives a world position, which moves with the hand and the shooter. An unknown id is recorded
    // as a failure and answered with zero, since the ASSERT macros cannot be used in a function
    // that returns a value.
    glm::vec3 MuzzleOf(const std::string& weaponId) const {
        for (const WeaponChooser::WeaponContext& context : chooser->WeaponContexts()) {
            if (context.weaponId == weaponId) {
                return context.bulletSpawnTransform->Position();
            }
        }
        ADD_FAILURE() << "no entry " << weaponId;
        return glm::vec3(0.0f);
    }

    // Has to stay first: members are built in the order of declaration, and the hand and the
    // grenade service are initialised from its world.
    AttackRig rig;
    engine::Ref<engine::GameObject> hand = rig.world.CreateGameObject("Hand");
    engine::Ref<FakeAnimation> animation;
    engine::Ref<WeaponChooser> chooser;
    std::shared_ptr<WeaponData> rifle;
    std::shared_ptr<Grenades::CharacterGrenadeService> grenades =
        std::make_shared<Grenades::CharacterGrenadeService>(rig.world.App().GetTime());
};

TEST_F(WeaponChooserTest, ShowsTheModelOfTheWeaponInHandAndGivesTheAttackItsMuzzleLookAndPose) {
    Build({"pistol", "rifle", "grenade"});

    EXPECT_THAT(Shown(), ElementsAre("rifle"));
    EXPECT_EQ(rig.attack->BulletSpawnPosition(), HAND + MUZZLE_OFFSET);
    ASSERT_EQ(rig.loader->requests.size(), 1u);
    EXPECT_EQ(rig.loader->requests[0].id, "bullet");
    EXPECT_THAT(animation->weaponTypes, ElementsAre(WeaponType::WithRifle));
    EXPECT_TRUE(rig.Attack());
    EXPECT_EQ(rig.launches.back().projectileTemplate, "Bullet");

    // Adding a weapon also takes it in hand, so this one call must change the model, muzzle, look
    // and pose together.
    rig.weapons->AddWeapon(Pistol());
    EXPECT_THAT(Shown(), ElementsAre("pistol"));
    EXPECT_EQ(rig.attack->BulletSpawnPosition(), MuzzleOf("pistol"));
    EXPECT_EQ(rig.loader->requests.back().id, "rocket");
    EXPECT_THAT(animation->weaponTypes, ElementsAre(WeaponType::WithRifle, WeaponType::WithPistol));
}

// A throw swaps the visible model and nothing else: the pose is not sent again, and the attack
// keeps the muzzle of the rifle while that model is hidden.
TEST_F(WeaponChooserTest, AThrowShowsOnlyTheGrenadeModelAndThenTheWeaponInHandAgain) {
    Build({"pistol", "rifle", "grenade"});
    grenades->Increase(1);

    grenades->Throw();
    EXPECT_THAT(Shown(), ElementsAre("grenade"));
    EXPECT_EQ(rig.attack->BulletSpawnPosition(), MuzzleOf("rifle")) << "the attack keeps the weapon in hand";
    EXPECT_THAT(animation->weaponTypes, ElementsAre(WeaponType::WithRifle));

    // Three frames are 0.375 s, longer than the grenade's activation time of 0.25 s.
    rig.world.StepFrames(3);
    EXPECT_FALSE(grenades->IsThrowing());
    EXPECT_THAT(Shown(), ElementsAre("rifle"));
}

TEST_F(WeaponChooserTest, AWeaponWithoutAnEntryShowsNoModelAndGivesTheAttackNoSpawnPoint) {
    Build({"rifle", "grenade"});
    // Away from the origin, so the attack's own position can be told from zero and from the
    // rifle's muzzle, now at (5.3, 1.2, 0.8).
    rig.shooter->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 0.0f));

    rig.weapons->AddWeapon(Pistol());

    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(rig.attack->BulletSpawnPosition(), glm::vec3(5.0f, 0.0f, 0.0f)) << "the attack's own position";
    EXPECT_THAT(animation->weaponTypes, ElementsAre(WeaponType::WithRifle, WeaponType::WithPistol));
}

// What is remembered is the entry's transform and not a position: once the shooter has moved, the
// answer is (0.3, 1.2, 3.2), and it stays so after the entries are cleared.
TEST_F(WeaponChooserTest, TheGrenadeSpawnPositionIsTheGrenadeEntrysPointLookedUpOnceOrZeroWithoutOne) {
    Build({"rifle", "grenade"});
    EXPECT_EQ(chooser->GrenadeSpawnPosition(), HAND);
    rig.shooter->GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(chooser->GrenadeSpawnPosition(), HAND + glm::vec3(0.0f, 0.0f, 3.0f)) << "where the hand is now";
    chooser->SetWeaponContexts({});
    EXPECT_EQ(chooser->GrenadeSpawnPosition(), HAND + glm::vec3(0.0f, 0.0f, 3.0f)) << "the entry is remembered";

    // A fresh chooser is needed for the zero answer, because the first one has already found its
    // grenade entry and would go on using it.
    const engine::Ref<engine::GameObject> police = rig.world.CreateGameObject("Police");
    const engine::Ref<WeaponChooser> unarmed =
        WeaponModelsBuilder::AddWeaponModels(*police, police->GetTransform(), {"pistol"}, MUZZLE_OFFSET);
    EXPECT_EQ(unarmed->GrenadeSpawnPosition(), glm::vec3(0.0f));
}

TEST_F(WeaponChooserTest, ADestroyedChooserNoLongerFollowsTheWeaponService) {
    Build({"pistol", "rifle", "grenade"});
    const std::size_t requests = rig.loader->requests.size();
    // Destroys the component alone, so the shooter, its animation and the attack remain to record
    // a reaction. The removal takes effect at the end of a frame, hence the step before the check.
    rig.world.App().Scenes().Destroy(*chooser);
    rig.world.StepFrames(1);
    ASSERT_FALSE(chooser) << "gone at the end of the frame";

    rig.weapons->AddWeapon(Pistol());
    grenades->Increase(1);
    grenades->Throw();
    rig.world.StepFrames(3);
    EXPECT_EQ(rig.loader->requests.size(), requests);
    EXPECT_THAT(animation->weaponTypes, ElementsAre(WeaponType::WithRifle));
}

TEST(WeaponModelsBuilderTest, GivesAModelWithAMuzzleForEveryWeaponOfThePackagedConfigurationAndTheGrenade) {
    const std::vector<std::string> weaponIds = WeaponModelsBuilder::PackagedWeaponIds(engine::assets::Resources());
    // The grenade comes last and is added by the builder, not read from the configuration.
    EXPECT_THAT(weaponIds, ElementsAre("pistol", "smg", "rifle", "shotgun", "rocket_launcher", "grenade"));

    engine::testing::World world;
    const engine::Ref<engine::GameObject> character = world.CreateGameObject("Character");
    const engine::Ref<engine::GameObject> hand = world.CreateGameObject("Hand");
    hand->GetTransform().SetParent(&character->GetTransform(), false);
    const engine::Ref<WeaponChooser> chooser =
        WeaponModelsBuilder::AddWeaponModels(*character, hand->GetTransform(), weaponIds, MUZZLE_OFFSET);

    // The sizes must agree before the loop, which uses the position of an id as the index of its
    // entry.
    ASSERT_EQ(chooser->WeaponContexts().size(), weaponIds.size());
    ASSERT_EQ(hand->GetTransform().ChildCount(), weaponIds.size());
    for (std::size_t index = 0; index < weaponIds.size(); ++index) {
        SCOPED_TRACE(weaponIds[index]);
        const WeaponChooser::WeaponContext& context = chooser->WeaponContexts()[index];
        EXPECT_EQ(context.weaponId, weaponIds[index]);
        EXPECT_EQ(context.weaponModel->Name(), weaponIds[index]);
        EXPECT_TRUE(context.weaponModel->GetTransform().Parent() == &hand->GetTransform());
        // Models start hidden; showing one is left to the chooser.
        EXPECT_FALSE(context.weaponModel->ActiveSelf());
        EXPECT_EQ(context.bulletSpawnTransform->GetGameObject().Name(), WeaponModelsBuilder::MUZZLE);
        EXPECT_TRUE(context.bulletSpawnTransform->Parent() == &context.weaponModel->GetTransform());
        // The grenade has a muzzle object too, but at the model's own origin, so it leaves from
        // the hand itself.
        EXPECT_EQ(context.bulletSpawnTransform->LocalPosition(),
                  weaponIds[index] == "grenade" ? glm::vec3(0.0f) : MUZZLE_OFFSET);
    }
}

// A missing configuration is logged as an error but does not stop the builder, which still returns
// a list of one.
TEST(WeaponModelsBuilderTest, WithoutAPackagedConfigurationOnlyTheGrenadeIsListed) {
    engine::testing::World world;
    const std::vector<std::string> weaponIds =
        WeaponModelsBuilder::PackagedWeaponIds(engine::assets::Resources("/nonexistent-content"));
    EXPECT_THAT(weaponIds, ElementsAre("grenade"));
    if constexpr (GRVNLogger::LogsEnabled()) {
        EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error,
                                          "[WeaponModelsBuilder] PackagedWeaponIds: no configuration at "
                                          "Configs/GameConfig_A"));
    }
}

}  // namespace
}  // namespace GRVN::Game::Characters::Attacks::Tests
