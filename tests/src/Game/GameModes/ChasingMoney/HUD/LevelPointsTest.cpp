/*
 * Checks how money points turn into levels, progress and a ranked list of plates. The first test
 * calls the pure computation on its own, while the others feed maps of points and death places to
 * a component assembled by hand from minimal templates. The fixture keeps that object inactive
 * until its parts are set, then activates and initialises it. Results are read back from the
 * object tree, so the child order made in the fixture matters to the helpers. Player "0" is the
 * local player throughout.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace {

namespace HUD = GRVN::Game::GameModes::ChasingMoney::HUD;
namespace Data = GRVN::Services::GameModes::ChasingMoney::Data;
using engine::GameObject;
using engine::Ref;
using HUD::LevelPointsComponent;
using HUD::LevelPointsItem;

// The fixture fills match before the component is constructed, and the level thresholds come from
// there.
class FakeConfig final : public GRVN::Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    const MatchesById& Matches() const override { return m_matches; }
    const Data::MatchProgressionInfo& MatchProgressionInfo() const override { return m_progression; }
    Data::MatchInfo CurrentMatch() const override { return match; }

    Data::MatchInfo match;

private:
    MatchesById m_matches;
    Data::MatchProgressionInfo m_progression;
};

// A threshold belongs to the level it opens: 300 points already give index 2 with progress 0.
// Between thresholds progress is the share of the gap covered, so 150 gives (150 - 100) / (300 -
// 100) = 0.25 and 450 gives (450 - 300) / (600 - 300) = 0.5. From the last threshold on, the level
// is the maximum and progress stays at 1, however many points follow. An empty list means the
// maximum level at index 0.
TEST(LevelPointsItemProgress, PointsFindTheirLevelAndTheShareOfItDone) {
    struct Case {
        int32_t points;
        std::vector<int32_t> thresholds;
        int32_t levelIndex;
        bool isMaxLevel;
        float progress;
    };
    const std::vector<int32_t> levels{100, 300, 600};
    for (const Case& c :
         {Case{0, levels, 0, false, 0.0f}, Case{150, levels, 1, false, 0.25f}, Case{300, levels, 2, false, 0.0f},
          Case{450, levels, 2, false, 0.5f}, Case{600, levels, 3, true, 1.0f}, Case{5000, levels, 3, true, 1.0f},
          Case{50, {}, 0, true, 1.0f}}) {
        SCOPED_TRACE(c.points);
        const LevelPointsItem::Progress progress = LevelPointsItem::ComputeProgress(c.points, c.thresholds);
        EXPECT_EQ(progress.levelIndex, c.levelIndex);
        EXPECT_EQ(progress.isMaxLevel, c.isMaxLevel);
        EXPECT_FLOAT_EQ(progress.progress, c.progress);
    }
}

class LevelPointsTest : public ::testing::Test {
protected:
    LevelPointsTest() : tweens(world.App()) {
        config->match.MoneyProgressionLevels = {100, 300, 600};
        Ref<GameObject> object = world.CreateGameObject("LevelPoints");
        // Kept inactive while it is put together, so the component does not come alive before
        // Construct and SetParts have run.
        object->SetActive(false);
        // The first child of the object, which ShownRows and the child count below reach by index
        // 0.
        Ref<GameObject> plates = world.ActiveScene().CreateGameObject("Plates", &object->GetTransform());
        LevelPointsComponent::Parts parts;
        parts.container = plates;
        // Run on a plate object to fill it. It captures the fixture for AddTween, since the tweens
        // need the manager held there.
        parts.itemTemplate = [this](GameObject& plate) {
            LevelPointsItem::Parts itemParts;
            itemParts.teamName = plate.AddComponent<engine::ui::Text>();
            Ref<GameObject> level = plate.GetScene().CreateGameObject("Level", &plate.GetTransform());
            itemParts.levelTexts = {level->AddComponent<engine::ui::Text>()};
            // Bounce sits on the plate and Blink on its Level child; the tween lookup in the last
            // test relies on this split.
            itemParts.bounceAnimation = AddTween(plate, "Bounce");
            itemParts.blinkAnimation = AddTween(*level, "Blink");
            plate.AddComponent<LevelPointsItem>()->SetParts(itemParts);
        };
        parts.topTextTemplate = [](GameObject& heading) { heading.AddComponent<engine::ui::Text>()->SetText("TOP"); };
        parts.enemiesLeftText = object->AddComponent<engine::ui::Text>();
        component = object->AddComponent<LevelPointsComponent>();
        component->Construct(config, {});
        component->SetParts(parts);
        object->SetActive(true);
        component->Initialize();
    }

    // Makes a tween that changes nothing visible, because the tests ask only whether it is
    // playing. Auto play is off, so a playing tween means that the item started it.
    Ref<engine::tween::TweenAnimation> AddTween(GameObject& object, const std::string& id) {
        engine::tween::TweenAnimationSettings settings;
        settings.id = id;
        settings.kind = engine::tween::TweenKind::Value;
        settings.autoPlay = false;
        settings.valueSetter = [](float) {};
        Ref<engine::tween::TweenAnimation> tween = object.AddComponent<engine::tween::TweenAnimation>(settings);
        tween->Construct(tweens);
        return tween;
    }

    // The names of the container's shown children, top to bottom.
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> rows;
        // GetChild gives a pointer, and [0] dereferences it to get a reference.
        engine::Transform& plates = component->GetGameObject().GetTransform().GetChild(0)[0];
        for (std::size_t i = 0; i < plates.ChildCount(); ++i) {
            GameObject& child = plates.GetChild(i)->GetGameObject();
            // Hidden plates stay in the container, so they are skipped here rather than expected
            // to be gone.
            if (child.ActiveSelf()) {
                const Ref<engine::ui::Text> text = child.GetComponent<engine::ui::Text>();
                // A plate's own Text holds the team name and the heading's holds "TOP", so one
                // list shows both kinds of row in order.
                rows.push_back(text ? text->GetText() : child.Name());
            }
        }
        return rows;
    }

    std::string EnemiesLeft() const { return component->GetGameObject().GetComponent<engine::ui::Text>()->GetText(); }

    static bool Playing(const Ref<engine::tween::TweenAnimation>& tween) { return tween->GetTween().IsPlaying(); }

    engine::testing::World world;
    // Declared after world, whose App it is built from in the constructor's initialiser list.
    engine::tween::TweenManager tweens;
    std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
    Ref<LevelPointsComponent> component;
};

// The cases run on one component, so each update must also undo the last: player 2 is dead in the
// first case and back in second place among the enemies in the next. In the first case player 2
// ties for the best score with 40 points but has a death place, so 3, 1 and 4 take the three enemy
// rows.
TEST_F(LevelPointsTest, ThreeBestEnemiesFollowTheLocalPlateAndHeadingLivingFirstThenByPoints) {
    struct Case {
        const char* name;
        LevelPointsComponent::Points points;
        LevelPointsComponent::DeathPlaces deathPlaces;
        std::vector<std::string> rows;
        const char* enemiesLeft;
    };
    const std::vector<Case> cases = {
        {"the eliminated go last",
         {{"0", 0}, {"1", 10}, {"2", 40}, {"3", 40}, {"4", 5}},
         {{"2", 4}},
         {"PLAYER 0", "TOP", "PLAYER 3", "PLAYER 1", "PLAYER 4"},
         "Enemies Left: 3"},
        {"ties keep the id order",
         {{"0", 0}, {"1", 40}, {"2", 40}, {"3", 10}, {"4", 5}},
         {},
         {"PLAYER 0", "TOP", "PLAYER 1", "PLAYER 2", "PLAYER 3"},
         "Enemies Left: 4"},
        {"the local plate shows whatever its state",
         {{"0", 0}, {"1", 40}, {"2", 40}, {"3", 10}, {"4", 5}},
         {{"0", 5}, {"3", 4}},
         {"PLAYER 0", "TOP", "PLAYER 1", "PLAYER 2", "PLAYER 4"},
         "Enemies Left: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        component->UpdatePlayerPoints(c.points, c.deathPlaces);
        EXPECT_EQ(ShownRows(), c.rows);
        // The count covers living enemies. In the last case players 0 and 3 are out, but 0 is the
        // local player, so 4 enemies minus 1 leaves 3.
        EXPECT_EQ(EnemiesLeft(), c.enemiesLeft);
    }
    // The plates were made once, from the first map.
    EXPECT_EQ(component->GetGameObject().GetTransform().GetChild(0)->ChildCount(), 6u);
    EXPECT_EQ(component->Item("0")->State(), LevelPointsItem::STATE_DEAD);
}

TEST_F(LevelPointsTest, PlatesShowTheirLevelAndStateAndTheLocalPlateAloneBouncesAndBlinks) {
    component->UpdatePlayerPoints({{"0", 0}, {"1", 0}}, {});
    Ref<LevelPointsItem> mine = component->Item("0");
    Ref<LevelPointsItem> theirs = component->Item("1");
    ASSERT_TRUE(mine);
    ASSERT_TRUE(theirs);
    // An id that was not in the points map gives an empty reference.
    EXPECT_FALSE(component->Item("9"));
    const auto levelText = [](const Ref<LevelPointsItem>& item) {
        return item->GetGameObject()
            .GetTransform()
            .GetChild(0)
            ->GetGameObject()
            .GetComponent<engine::ui::Text>()
            ->GetText();
    };
    const auto tween = [](const Ref<LevelPointsItem>& item, const char* id) {
        GameObject& object = std::string(id) == "Bounce"
                                 ? item->GetGameObject()
                                 : item->GetGameObject().GetTransform().GetChild(0)->GetGameObject();
        return engine::tween::TweenAnimation::FindById(object, id);
    };
    EXPECT_EQ(levelText(mine), "1");
    EXPECT_EQ(mine->State(), LevelPointsItem::STATE_PLAYER);
    EXPECT_EQ(theirs->State(), LevelPointsItem::STATE_ENEMY);
    EXPECT_FALSE(Playing(tween(mine, "Bounce")));

    // Both players go from level 1 to level 2 with the same points, so any difference in the
    // tweens comes from being the local player.
    component->UpdatePlayerPoints({{"0", 150}, {"1", 150}}, {});
    EXPECT_EQ(levelText(mine), "2");
    EXPECT_TRUE(Playing(tween(mine, "Bounce")));
    EXPECT_TRUE(Playing(tween(mine, "Blink")));
    EXPECT_FALSE(Playing(tween(theirs, "Bounce")));
    EXPECT_FALSE(Playing(tween(theirs, "Blink")));

    // Gives the tweens of the first update time to finish, so that one found playing afterwards
    // was started by the next update.
    world.StepSeconds(2.0);
    // One score is past the last threshold and the other exactly on it; both count as the maximum
    // level, index 3, shown as 4.
    component->UpdatePlayerPoints({{"0", 700}, {"1", 600}}, {});
    EXPECT_EQ(levelText(mine), "4");
    EXPECT_EQ(mine->State(), LevelPointsItem::STATE_PLAYER_MAX);
    EXPECT_EQ(theirs->State(), LevelPointsItem::STATE_ENEMY_MAX);
    // At the maximum level the points no longer bounce; the new level still blinks.
    EXPECT_FALSE(Playing(tween(mine, "Bounce")));
    EXPECT_TRUE(Playing(tween(mine, "Blink")));

    component->Dispose();
    world.StepFrames(1);
    // The reference taken earlier turns empty once the plate's object is destroyed, and the
    // component no longer finds it by id either.
    EXPECT_FALSE(mine);
    EXPECT_FALSE(component->Item("0"));
}

}  // namespace
