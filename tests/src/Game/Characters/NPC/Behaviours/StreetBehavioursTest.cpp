/*
 * Runs a police officer's pursuit and a civilian's panic in the city scene and follows each from
 * its start to its return to walking. The tests start the behaviour directly on the component,
 * then destroy the target or source and let a few frames pass to see it end by itself. Both
 * behaviours announce that end through an event, and the tests subscribe to it before they start
 * anything.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/NPC/Behaviours/RunningInPanic.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Civilians/BotCivilian.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "engine/navigation/NavMeshAgent.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Game::Characters::NPC::Behaviours {
namespace {

// The pursuit and the panic of spawned street characters on the city, with plain objects as
// what they chase or flee.
class StreetBehavioursTest : public ::testing::Test {
protected:
    // The tests look bots up by name, so the spawner is initialised and given three frames before
    // the first lookup.
    StreetBehavioursTest() {
        m_scene.spawner->Initialize();
        m_scene.Frame(3);
    }

    // A bare object with a position is enough, because pursuit and panic are handed nothing but
    // its transform.
    engine::Ref<engine::GameObject> Marker(const glm::vec3& position) {
        engine::Ref<engine::GameObject> marker = m_scene.world().CreateGameObject("Marker");
        marker->GetTransform().SetPosition(position);
        return marker;
    }

    Tests::StreetSceneWorld m_scene;
};

TEST_F(StreetBehavioursTest, APursuitKeepsTheNearerTargetAndGivesUpADestroyedOneForWalking) {
    const engine::Ref<engine::GameObject> officer = m_scene.spawner->SpawnedBots().at("Police_0");
    const engine::Ref<PursueCrime> pursuit = officer->GetComponent<PursueCrime>();
    const glm::vec3 at = officer->GetTransform().Position();
    // At 3 and 8 units the second call to StartPursuing offers a target farther away, which must
    // not replace the first.
    const engine::Ref<engine::GameObject> near = Marker(at + glm::vec3(3, 0, 0));
    const engine::Ref<engine::GameObject> far = Marker(at + glm::vec3(8, 0, 0));
    std::vector<engine::TransformRef> gone;
    pursuit->PursueTargetGone() +=
        engine::Delegate<engine::TransformRef>([&gone](engine::TransformRef target) { gone.push_back(target); });

    pursuit->StartPursuing(engine::TransformRef(&near->GetTransform()),
                           Services::Weapons::Data::WeaponType::WithPistol);
    pursuit->StartPursuing(engine::TransformRef(&far->GetTransform()), Services::Weapons::Data::WeaponType::WithPistol);
    EXPECT_EQ(pursuit->PursueTarget().Get(), &near->GetTransform());
    // The level-1 row's running speed.
    EXPECT_FLOAT_EQ(officer->GetComponent<engine::navigation::NavMeshAgent>()->Speed(), 4.2f);

    m_scene.world().App().Scenes().Destroy(*near);
    // Nothing tells the pursuit to stop; within these frames it has to notice the loss by itself.
    m_scene.Frame(6);
    EXPECT_FALSE(pursuit->IsPursuing());
    ASSERT_EQ(gone.size(), 1u);
    // The reference handed to listeners tests false once the target is destroyed: it tells them
    // that a target went, not where it was.
    EXPECT_FALSE(gone[0]);
    EXPECT_TRUE(officer->GetComponent<WalkingAround>()->IsWalking());
}

TEST_F(StreetBehavioursTest, APanicFleesItsSourceOnceAndEndsInWalkingWhenTheSourceGoes) {
    const engine::Ref<engine::GameObject> civilian = m_scene.spawner->SpawnedBots().at("Civilian_0");
    const engine::Ref<RunningInPanic> panic = civilian->GetComponent<RunningInPanic>();
    const glm::vec3 at = civilian->GetTransform().Position();
    const engine::Ref<engine::GameObject> source = Marker(at + glm::vec3(2, 0, 0));
    int32_t calmed = 0;
    panic->PanicGone() += engine::Delegate<>([&calmed] { ++calmed; });

    civilian->GetComponent<WalkingAround>()->StopWalking();
    panic->StartPanicking(engine::TransformRef(&source->GetTransform()));
    // The same source given twice is kept once, so its single removal later is enough to end the
    // panic.
    panic->StartPanicking(engine::TransformRef(&source->GetTransform()));
    EXPECT_EQ(panic->SourceCount(), 1u);
    m_scene.Seconds(2.0f);
    EXPECT_TRUE(panic->IsPanicking());
    // The two began 2 units apart, so two seconds of flight have to more than double the gap.
    EXPECT_GT(glm::distance(civilian->GetTransform().Position(), source->GetTransform().Position()), 4.0f);

    m_scene.world().App().Scenes().Destroy(*source);
    m_scene.Frame(6);
    EXPECT_FALSE(panic->IsPanicking());
    // Two starts with one source still announce only one end.
    EXPECT_EQ(calmed, 1);
    EXPECT_TRUE(civilian->GetComponent<WalkingAround>()->IsWalking());
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Behaviours
