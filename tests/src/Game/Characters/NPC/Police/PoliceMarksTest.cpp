/*
 * Checks the two marks by which a police officer warns the local player: the danger mark on its
 * canvas and the marker that shows its aggression radius. Shots are sent as events on the bus and
 * start pursuits, which switch the danger mark, while the player's distance, measured in
 * aggression radii, fades the marker in. From the seeking level on the two meet: a player who
 * comes inside the radius is pursued without a shot, and the marker then gives way to the danger
 * mark.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Attacks/Events/ProjectileFiredEvent.h"
#include "Game/Characters/Health/ICharacterHealth.h"
#include "Game/Characters/NPC/Behaviours/PursueCrime.h"
#include "Game/Characters/NPC/Behaviours/WalkingAround.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/Characters/NPC/Police/BotPolice.h"
#include "Game/Characters/NPC/Police/PoliceAggressionRadius.h"
#include "Game/Characters/NPC/Police/PoliceTemplate.h"
#include "Game/Characters/UI/CharacterCanvas.h"
#include "src/Game/Characters/NPC/StreetSceneWorld.h"

namespace GRVN::Game::Characters::NPC::Police {
namespace {

using Data::CharacterType;

// A spawned police standing still on the city, with the local player placed around it.
class PoliceMarksTest : public ::testing::Test {
protected:
    // The player is spawned before the spawner starts, so it is there when the officer appears.
    // The officer's walk is stopped because the tests place others relative to its position and
    // count on that distance over the next frames.
    PoliceMarksTest() {
        const Services::Levels::Data::LevelInfo row = m_scene.Levels().CurrentLevel();
        m_player = m_scene.SpawnPlayer(row.PlayerSpawnPosition[0][0]);
        m_scene.spawner->Initialize();
        m_scene.Frame(3);
        m_officer = m_scene.spawner->SpawnedBots().at("Police_0");
        m_police = m_officer->GetComponent<BotPolice>();
        m_police->WalkingAround()->StopWalking();
        m_scene.Frame(10);
    }

    // A missing mark counts as not shown, the same as an inactive one.
    bool DangerMarkShown() const {
        const engine::Ref<engine::GameObject> mark = m_police->CharacterCanvas()->Parts().dangerMark;
        return mark && mark->ActiveSelf();
    }

    // A player's shot fired at the police's feet by `shooter`.
    void ShotBy(engine::Transform& shooter) {
        // The shooter is described as a player whoever fires, so only the transform tells a
        // stranger from the local player.
        m_scene.characters.bus->Send(Attacks::Events::ProjectileFiredEvent(
            m_officer->GetTransform().Position(),
            Data::ShooterInformation(CharacterType::Player, std::string("0"), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f,
                                     10, engine::TransformRef(&shooter), false,
                                     m_scene.world().App().GetTime().FrameCount())));
    }

    // The player `ratio` aggression radii east of the police.
    void PlacePlayer(float ratio) {
        // The radius is read at each call, so the ratio still holds after a level change has
        // altered it.
        m_player.root->GetTransform().SetPosition(m_officer->GetTransform().Position() +
                                                  glm::vec3(ratio * m_police->AggressionRadius(), 0.0f, 0.0f));
    }

    Tests::StreetSceneWorld m_scene;
    Tests::StreetSceneWorld::Player m_player;
    engine::Ref<engine::GameObject> m_officer;
    engine::Ref<BotPolice> m_police;
};

TEST_F(PoliceMarksTest, TheDangerMarkShowsWhileTheLocalPlayerIsPursuedAndGoesAtTheEndAndAtDeath) {
    ASSERT_TRUE(m_police->CharacterCanvas());
    EXPECT_FALSE(DangerMarkShown());

    // Another player's shot starts a pursuit without the mark.
    engine::Ref<engine::GameObject> stranger = m_scene.world().CreateGameObject("Stranger");
    stranger->GetTransform().SetPosition(m_officer->GetTransform().Position() + glm::vec3(2, 0, 0));
    ShotBy(stranger->GetTransform());
    ASSERT_TRUE(m_police->IsPursuing());
    EXPECT_FALSE(DangerMarkShown());
    // Sending the officer back to its waypoint ends the pursuit, so the next shot starts a new one
    // and not a change of target.
    m_police->StartWalking(m_police->WalkingAround()->NextWalkingWaypoint());
    ASSERT_FALSE(m_police->IsPursuing());

    ShotBy(m_player.root->GetTransform());
    ASSERT_TRUE(m_police->IsPursuing());
    EXPECT_TRUE(DangerMarkShown());
    // The same call now has a mark to take down as well.
    m_police->StartWalking(m_police->WalkingAround()->NextWalkingWaypoint());
    EXPECT_FALSE(DangerMarkShown());

    ShotBy(m_player.root->GetTransform());
    EXPECT_TRUE(DangerMarkShown());
    // The mark is off by the time the death is announced; the dead police goes with its canvas.
    // The spawner is put away first: a respawn still waiting when the scene goes is not this test's.
    m_scene.spawner->Dispose();
    // Filled while the event is being delivered, so it holds the state at the announcement and not
    // afterwards. Its length also shows that the death was announced exactly once.
    std::vector<bool> shownAtDeath;
    m_scene.characters.bus->AddListener<Events::PoliceDiedEvent>(
        QModules::EventsManager::IEventBus::Callback<Events::PoliceDiedEvent>(
            [&](Events::PoliceDiedEvent) { shownAtDeath.push_back(DangerMarkShown()); }));
    // No frame is stepped before the check, so the announcement has to come within this call.
    m_officer->GetComponent<Health::ICharacterHealth>()->Kill(Data::ShooterInformation());
    EXPECT_EQ(shownAtDeath, std::vector<bool>{false});
}

TEST_F(PoliceMarksTest, TheRadiusMarkerFadesInAsTheLocalPlayerComesWithinTheActivationRatio) {
    const engine::Ref<PoliceAggressionRadius> marker = m_police->AggressionRadiusVisual();
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->IsVisible());
    struct Case {
        float ratio;
        bool expectVisible;
        // Linear between the two limits: (1.4 - 1.3) / 0.4 gives 0.25 and (1.4 - 1.2) / 0.4 gives
        // 0.5. Compared only where the marker is visible.
        float expectAlpha;
    };
    // Alpha 0 at 1.4 radii, 1 at one radius and inside; at 1.4 and beyond it is hidden.
    const std::vector<Case> cases{
        {2.0f, false, 0.0f}, {1.4f, false, 0.0f}, {1.3f, true, 0.25f},
        {1.2f, true, 0.5f},  {1.0f, true, 1.0f},  {0.5f, true, 1.0f},
    };
    for (const Case& c : cases) {
        PlacePlayer(c.ratio);
        // The marker is updated by hand and no frame runs between the cases, so each result
        // follows from the position just set.
        marker->UpdateVisibility();
        EXPECT_EQ(marker->IsVisible(), c.expectVisible) << c.ratio;
        // The child object itself has to be switched on and off, not just a flag in the marker.
        EXPECT_EQ(m_officer->GetTransform().Find(PoliceTemplate::AGGRESSION_RADIUS_NAME)->GetGameObject().ActiveSelf(),
                  c.expectVisible)
            << c.ratio;
        if (c.expectVisible) {
            EXPECT_NEAR(marker->Alpha(), c.expectAlpha, 1e-3f) << c.ratio;
        }
    }
}

TEST_F(PoliceMarksTest, FromTheSeekingLevelTheMarkerIsResizedShownNearAndHiddenByThePursuit) {
    const engine::Ref<PoliceAggressionRadius> marker = m_police->AggressionRadiusVisual();
    auto event = std::make_shared<Events::PoliceLevelChangedEvent>();
    event->level = BotPolice::SEEKING_LEVEL;
    m_scene.characters.bus->Send(std::move(event));
    // Read after the event because the level can change the radius. No frame runs in between, so
    // the marker has to be resized while the event is handled.
    const float radius = m_police->AggressionRadius();
    EXPECT_FLOAT_EQ(marker->Radius(), radius);
    // The unit square is 2 x radius across.
    const glm::vec3 scale = m_officer->GetTransform().Find(PoliceTemplate::AGGRESSION_RADIUS_NAME)->LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 2.0f * radius);
    EXPECT_FLOAT_EQ(scale.y, 2.0f * radius);

    // Outside the radius but within the 1.4 where the fade begins: close enough for the marker,
    // too far for a pursuit.
    PlacePlayer(1.2f);
    m_scene.Frame(5);
    EXPECT_FALSE(m_police->IsPursuing());
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_GT(marker->Alpha(), 0.0f);
    EXPECT_LT(marker->Alpha(), 1.0f);

    // Half a radius is inside, and at this level being there is enough to be pursued; no shot is
    // fired in this test.
    PlacePlayer(0.5f);
    m_scene.Frame(5);
    EXPECT_TRUE(m_police->IsPursuing());
    // By distance alone the marker would be at full alpha here, so it is the pursuit that hides
    // it.
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_TRUE(DangerMarkShown());
}

}  // namespace
}  // namespace GRVN::Game::Characters::NPC::Police
