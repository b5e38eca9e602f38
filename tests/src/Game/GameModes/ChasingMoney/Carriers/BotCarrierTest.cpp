/*
 * Checks a briefcase carrier from its creation by the factory to its death, including its walk,
 * its freeze after a near shot, its escape from a grenade and its ragdoll. Apart from the test of
 * failing templates, each test gets its carrier from Make, which returns it already walking.
 * Shots, events, impulses and kills are then sent in, and frames are stepped where the response
 * takes time. The walk is what the behaviours share: a freeze, an escape and a knockdown each stop
 * it, and the tests watch what starts it again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/GrenadeThrownEvent.h"
#include "Game/Characters/Attacks/Projectiles/IRangedProjectile.h"
#include "Game/Characters/Money/MoneySpawnedEvent.h"
#include "Game/Characters/NPC/Behaviours/EscapeGrenades.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/GameModes/ChasingMoney/Carriers/FreezeWhenShotNear.h"
#include "Game/Level/Paths/WalkableArea.h"
#include "Services/GameModes/Common/CharacterOutline.h"
#include "engine/testing/LogCapture.h"
#include "src/Game/GameModes/ChasingMoney/Carriers/CarrierSceneWorld.h"
#include "src/Support/LogLines.h"

namespace GRVN::Game::GameModes::ChasingMoney::Carriers {
namespace {

using Tests::CarrierInfo;

// A grenade that lies where the test puts it until the test lets it explode.
class StillGrenade : public Characters::Attacks::Projectiles::IRangedProjectile {
public:
    // Just the explosion radius is filled in; the rest of the weapon data keeps its defaults.
    StillGrenade(const glm::vec3& position, float explosionRadius) : m_position(position) {
        m_weaponInfo.ExplosionRadius = explosionRadius;
    }

    bool Alive() const override { return m_alive; }
    // Constant, so the grenade never runs out by time and a test alone decides when it ends.
    float LifeTimeLeft() const override { return 1.0f; }
    const Services::Weapons::Data::WeaponInfo& WeaponInfo() const override { return m_weaponInfo; }
    glm::vec3 Position() const override { return m_position; }
    // Left empty because the constructor already supplies the position and radius; the arguments
    // are ignored.
    void Init(std::shared_ptr<Utils::Pools::ISceneObjectPoolFactory>,
              std::shared_ptr<QModules::EventsManager::IEventBus>, std::shared_ptr<Scene::ICamerasProvider>,
              const Characters::Data::ShooterInformation&,
              std::shared_ptr<const Characters::Attacks::Projectiles::ProjectileViewSettings>,
              const Services::Weapons::Data::WeaponInfo&, const glm::vec3&, const glm::vec3&, const Colliders&,
              const glm::vec3&, bool) override {}

    // Flips the flag and nothing more: no event is sent and no damage is dealt, so the end of the
    // grenade shows only through Alive.
    void Explode() { m_alive = false; }

private:
    glm::vec3 m_position;
    Services::Weapons::Data::WeaponInfo m_weaponInfo;
    bool m_alive = true;
};

// A carrier made by the scene's factory on the city's first carrier path, walking it, with the
// packaged numbers: freeze distance 15, freeze time 1 second.
class BotCarrierTest : public ::testing::Test {
protected:
    // Written out here instead of being read from the carrier; the first test compares this
    // distance with the carrier's own, so a change in the packaged value shows up there.
    static constexpr float FREEZE_DISTANCE = 15.0f;
    static constexpr float FREEZE_TIME = 1.0f;
    static constexpr const char* ID = "Carrier_7";

    // Needs a level with a carrier path of at least three waypoints: the carrier is created at the
    // second and sent toward the third. The level is 2 and the guard count 0.
    engine::Ref<BotCarrier> Make(int32_t money = 40) {
        const Level::Paths::WalkableArea& path = *m_world.scene.level->BriefcaseCarrierWalkableAreas()[0];
        engine::Task<SpawnedCarrier> made =
            m_world.carrierFactory->Create(CarrierInfo{money, 0, 2, 0}, path.WalkingWayPoints()[1]->Position(),
                                           m_world.scene.sceneProviders->Carriers());
        // Creation is a task, so the scene gets three frames to finish it before the result is
        // read.
        m_world.scene.Frame(3);
        engine::Ref<BotCarrier> carrier = made.Result().carrier;
        // The id becomes the object's name and later labels the dropped money, so it is set before
        // the carrier starts to act.
        carrier->SetBotId(ID);
        carrier->StartWalking(path.WalkingWayPoints()[2]);
        m_world.scene.Frame(2);
        return carrier;
    }

    // Puts the carrier at a point whose distances come out exact, then fires `distance` from it.
    void FireAt(BotCarrier& carrier, float distance) {
        // Halves are exact in binary, so -23.5 + 15 = -8.5 and the difference is exactly 15. At an
        // arbitrary walking position rounding could push a shot meant for the limit to either side
        // of it.
        const glm::vec3 at(-23.5f, 0.0f, -43.5f);
        carrier.GetTransform().SetPosition(at);
        m_world.FireFrom(at + glm::vec3(distance, 0.0f, 0.0f));
    }

    Tests::CarrierSceneWorld m_world;
};

TEST_F(BotCarrierTest, TheFactoryGivesTheCarrierItsRecordUnderTheParentWithABriefcase) {
    const engine::Ref<BotCarrier> carrier = Make(40);
    EXPECT_EQ(carrier->Level(), 2);
    EXPECT_EQ(carrier->MoneyAmount(), 40);
    EXPECT_EQ(carrier->CharacterType(), Characters::Data::CharacterType::BriefcaseCarrier);
    EXPECT_EQ(carrier->GetGameObject().Name(), ID);
    EXPECT_EQ(carrier->GetTransform().Parent(), m_world.scene.sceneProviders->Carriers().Get());
    EXPECT_FLOAT_EQ(carrier->ShotFreezeDistance(), FREEZE_DISTANCE);
    // Looks through the direct children of the carrier's first child, not deeper; once the name is
    // found the flag stays true.
    bool briefcase = false;
    for (const engine::Transform* child : carrier->GetTransform().GetChild(0)->Children()) {
        briefcase |= child->GetGameObject().Name() == CarrierTemplate::BRIEFCASE_NAME;
    }
    EXPECT_TRUE(briefcase);
}

TEST_F(BotCarrierTest, TheFactoryLogsAMissingOrUnloadableTemplateAndYieldsNoCarrier) {
    struct Case {
        CarrierSkinsSettings skins;
        std::string error;
        std::string reference;
    };
    // The first row has no reference at all, so the id handed back is empty. The second has one
    // that cannot be loaded, and its id still comes back with the result.
    const std::vector<Case> cases{
        {{}, TemplateBotCarrierFactory::MISSING_REFERENCE_MESSAGE, ""},
        {{engine::assets::AssetReference{"Tests/Nowhere"}},
         TemplateBotCarrierFactory::NOT_LOADED_MESSAGE,
         "Tests/Nowhere"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a message logged for the first cannot satisfy the check of
        // the second.
        const engine::testing::LogCapture logs;
        TemplateBotCarrierFactory factory(m_world.scene.characters.container, m_world.scene.characters.assets, c.skins);
        engine::Task<SpawnedCarrier> made =
            factory.Create(CarrierInfo{10, 0, 1, 0}, glm::vec3(0.0f), m_world.scene.sceneProviders->Carriers());
        m_world.scene.Frame(3);
        // A template that cannot be had is no failed task: it completes normally and reports the
        // trouble through an empty carrier and a logged error.
        ASSERT_TRUE(made.IsCompletedSuccessfully()) << c.error;
        EXPECT_FALSE(made.Result().carrier) << c.error;
        EXPECT_EQ(made.Result().assetReference.id, c.reference);
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, c.error)) << c.error;
    }
}

// A shot just beyond the freeze distance changes nothing; one exactly at it stops the carrier,
// and a second during the freeze starts it again; once the freeze time has passed since the
// last shot the carrier walks on toward the waypoint it was heading for.
TEST_F(BotCarrierTest, AShotNearFreezesTheCarrierUntilTheFreezeTimeHasPassedSinceTheLastShot) {
    const engine::Ref<BotCarrier> carrier = Make();
    const engine::Ref<Characters::NPC::Behaviours::WalkingAround> walking = carrier->WalkingAround();
    // Remembered before any shot, to show at the end that the freeze interrupts the route without
    // choosing a new waypoint.
    const engine::Ref<Level::Paths::WalkingWaypoint> heading = walking->NextWalkingWaypoint();
    int32_t ended = 0;
    carrier->Freeze()->FreezeEnded() += engine::Delegate<>([&ended] { ++ended; });

    FireAt(*carrier, FREEZE_DISTANCE + 0.01f);
    EXPECT_TRUE(walking->IsWalking());
    EXPECT_FALSE(carrier->Freeze()->IsFrozen());

    FireAt(*carrier, FREEZE_DISTANCE);
    EXPECT_FALSE(walking->IsWalking());
    EXPECT_TRUE(carrier->Freeze()->IsFrozen());
    // Counted from the first shot, the second comes at 0.6 seconds and the check at 1.2. The first
    // freeze alone would have ended at 1.0, but the restarted one lasts until 1.6. The last wait
    // reaches 1.8, past that end.
    m_world.scene.Seconds(0.6f * FREEZE_TIME);
    FireAt(*carrier, 1.0f);
    m_world.scene.Seconds(0.6f * FREEZE_TIME);
    EXPECT_TRUE(carrier->Freeze()->IsFrozen()) << "the second shot started the freeze again";
    EXPECT_FALSE(walking->IsWalking());
    EXPECT_EQ(ended, 0);

    m_world.scene.Seconds(0.6f * FREEZE_TIME);
    EXPECT_FALSE(carrier->Freeze()->IsFrozen());
    // Two shots but one end: restarting a freeze does not raise the event for the part it cuts
    // short.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(walking->IsWalking());
    EXPECT_EQ(walking->NextWalkingWaypoint(), heading);
}

// A grenade within reach stops the walk and cancels a freeze; shots do not freeze a carrier
// that is escaping; the walk goes on once the grenade is gone.
TEST_F(BotCarrierTest, AGrenadeEscapeCancelsTheFreezeIgnoresShotsAndEndsInWalking) {
    const engine::Ref<BotCarrier> carrier = Make();
    const engine::Ref<Characters::NPC::Behaviours::WalkingAround> walking = carrier->WalkingAround();
    FireAt(*carrier, 1.0f);
    // The freeze has to be running first, or its absence after the grenade would prove nothing.
    ASSERT_TRUE(carrier->Freeze()->IsFrozen());

    // Lies on the carrier's own spot, well inside its radius of 2. This pointer keeps the grenade
    // alive for the test, as the event's reference is built from a weak one.
    auto grenade = std::make_shared<StillGrenade>(carrier->GetTransform().Position(), 2.0f);
    m_world.scene.characters.bus->Send(Characters::Attacks::Events::GrenadeThrownEvent(
        engine::Ref<Characters::Attacks::Projectiles::IRangedProjectile>(
            std::weak_ptr<Characters::Attacks::Projectiles::IRangedProjectile>(grenade))));
    m_world.scene.Frame(5);
    ASSERT_TRUE(carrier->EscapeGrenades()->ReactingToGrenade());
    EXPECT_FALSE(carrier->Freeze()->IsFrozen());
    EXPECT_FALSE(walking->IsWalking());
    // Fired at distance 0, which would freeze the carrier at other times, so the escape is what
    // holds the freeze back.
    m_world.FireFrom(carrier->GetTransform().Position());
    EXPECT_FALSE(carrier->Freeze()->IsFrozen());

    grenade->Explode();
    m_world.scene.Frame(5);
    EXPECT_FALSE(carrier->EscapeGrenades()->ReactingToGrenade());
    EXPECT_TRUE(walking->IsWalking());
    // Neither the cancelled freeze nor the shot ignored during the escape is made up for
    // afterwards.
    EXPECT_FALSE(carrier->Freeze()->IsFrozen());
}

// Knocked down while walking, the carrier gets up and stays; the end of the next freeze sets it
// walking again.
TEST_F(BotCarrierTest, AKnockedDownCarrierWaitsWhereItGotUpForItsNextFreezeToEnd) {
    const engine::Ref<BotCarrier> carrier = Make();
    const engine::Ref<Characters::NPC::Behaviours::WalkingAround> walking = carrier->WalkingAround();
    carrier->ApplyImpulseToRagdoll(glm::vec3(1.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(walking->IsWalking());
    m_world.scene.Seconds(4.0f);
    ASSERT_FALSE(carrier->IsRagdollEnabled()) << "it got up";
    // Taken after it got up, so that movement during the fall does not count toward the distance
    // checked below.
    const glm::vec3 up = carrier->GetTransform().Position();
    m_world.scene.Seconds(1.0f);
    EXPECT_FALSE(walking->IsWalking());
    // Walking would have taken it about 1.8 units on.
    EXPECT_LT(glm::distance(carrier->GetTransform().Position(), up), 0.3f);

    // One unit away, far inside the freeze distance. The shot starts a freeze although the carrier
    // is standing still, and it is the end of that freeze that restarts the walk.
    m_world.FireFrom(carrier->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 1.0f));
    m_world.scene.Seconds(FREEZE_TIME + 0.2f);
    EXPECT_TRUE(walking->IsWalking());
}

// Killed, the carrier tells the match and its guards, drawn with the visible-only outline, and
// drops all its money as packs announced under its id.
TEST_F(BotCarrierTest, AKilledCarrierSendsItsDeathAndDropsAllItsMoneyUnderItsId) {
    std::vector<std::string> announcedFor;
    m_world.scene.characters.bus->AddListener<Characters::Money::MoneySpawnedEvent>(
        QModules::EventsManager::IEventBus::Callback<Characters::Money::MoneySpawnedEvent>(
            [&announcedFor](std::shared_ptr<Characters::Money::MoneySpawnedEvent> event) {
                announcedFor.push_back(event->characterId);
            }));
    const engine::Ref<BotCarrier> carrier = Make(40);
    const engine::Ref<Services::GameModes::Common::CharacterOutline> outline =
        carrier->GetGameObject().GetComponent<Services::GameModes::Common::CharacterOutline>();
    // Stays empty unless the death event arrives, so the comparison below also fails if the event
    // was never sent.
    std::optional<Services::GameModes::Common::OutlineMode> outlineAtDeath;
    // Reads the outline inside the callback, which checks that the mode is already set when
    // listeners hear of the death, not merely some time later.
    m_world.scene.characters.bus->AddListener<Events::CarrierDiedEvent>(
        QModules::EventsManager::IEventBus::Callback<Events::CarrierDiedEvent>(
            [&outline, &outlineAtDeath](Events::CarrierDiedEvent) { outlineAtDeath = outline->OutlineMode(); }));
    const engine::Ref<engine::GameObject> object(carrier->GetGameObject().GetRef());
    m_world.Kill(object);
    ASSERT_EQ(m_world.died.size(), 1u);
    EXPECT_EQ(m_world.died[0].carrier.GameObjectRef(), object);
    EXPECT_EQ(m_world.died[0].shooterInformation.CharacterId(), std::optional<std::string>("0"));
    EXPECT_EQ(outlineAtDeath, Services::GameModes::Common::OutlineMode::OutlineVisible);

    // The packs are given time to appear. Their amounts are then added up, so the test does not
    // depend on how many packs the money is split into.
    m_world.scene.Seconds(3.0f);
    int32_t dropped = 0;
    for (const engine::Ref<Characters::Money::MoneyCanvasItem>& pack : m_world.scene.PickUps()) {
        dropped += pack->Amount();
    }
    EXPECT_EQ(dropped, 40);
    // Needed before the comparison below, which builds a list of the same length filled with the
    // id: with no announcements two empty lists would match.
    ASSERT_FALSE(announcedFor.empty());
    EXPECT_EQ(announcedFor, std::vector<std::string>(announcedFor.size(), ID));
}

}  // namespace
}  // namespace GRVN::Game::GameModes::ChasingMoney::Carriers
