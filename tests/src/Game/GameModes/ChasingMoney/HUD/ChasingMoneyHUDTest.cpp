/*
 * Builds the whole mode HUD in a test world and drives it through its public calls, then reads the
 * resulting objects, texts and active flags. The fixture builds the HUD, injects the points
 * component and the HUD itself, and steps one frame, while Initialize is left to the tests so that
 * they can set the match data first. Tests that call Dispose step another frame before they look
 * at what is gone. The fixture's world, tween manager and config are shared by the parts under
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDBuilder.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "Game/UI/HUD/TeamMatch/BattleLogComponent.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

namespace HUD = GRVN::Game::GameModes::ChasingMoney::HUD;
namespace Data = GRVN::Services::GameModes::ChasingMoney::Data;
using engine::GameObject;
using engine::Ref;

// Hands out whatever the test has put in match. CurrentMatch returns a copy, so a change made
// later is seen only by a later call.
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

// The HUD as the scene has it: built, then injected as the scene's container does.
class ChasingMoneyHUDTest : public ::testing::Test {
protected:
    ChasingMoneyHUDTest() {
        hud = HUD::ChasingMoneyHUDBuilder::Build(world.ActiveScene());
        // The points component takes its own dependencies, apart from the HUD's Construct, and
        // both are done before the first frame runs.
        hud->GetModeParts().levelPointsComponent->Construct(config, tweens);
        hud->Construct(tweens);
        world.StepFrames(1);
    }

    // Reads the star row left to right as flags, so one comparison checks both which stars are lit
    // and that the others are dark.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : hud->GetModeParts().policeHUD->GetParts().policeLevelStars) {
            lit.push_back(star->IsActive());
        }
        return lit;
    }

    GameObject& Plate() const { return hud->GetModeParts().policeStarsPlate->GetGameObject(); }

    engine::testing::World world;
    // Must stay below world: members are initialised in declaration order and this one needs
    // world.App().
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>(world.App());
    std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
    Ref<HUD::ChasingMoneyHUD> hud;
};

TEST_F(ChasingMoneyHUDTest, PoliceLevelsLightTheStarsAndFromTheSecondOnAnnounceTheLevel) {
    hud->Initialize();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(Plate().ActiveSelf());

    hud->SetPoliceSecondsLeft(120.0f);
    // Level indexes start at zero, so index 0 lights one star. This first level leaves the
    // announcement plate hidden; from index 1 on the plate shows index + 1 stars.
    hud->SetPoliceLevelIndex(0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(Plate().ActiveSelf());
    const auto& police = hud->GetModeParts().policeHUD->GetParts();
    EXPECT_TRUE(police.countdown->ActiveSelf());
    EXPECT_EQ(police.countdownText->GetText(), "02:00");

    hud->SetPoliceLevelIndex(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(Plate().ActiveSelf());
    EXPECT_EQ(hud->GetModeParts().policeStarsPlate->Stars().size(), 2u);

    hud->SetPoliceLevelIndex(2);
    // Zero seconds hides the countdown, while the stars set just before stay lit: time and level
    // are shown independently.
    hud->SetPoliceSecondsLeft(0.0f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(hud->GetModeParts().policeStarsPlate->Stars().size(), 3u);
    EXPECT_FALSE(police.countdown->ActiveSelf());
}

TEST_F(ChasingMoneyHUDTest, TheMainPlayerPlateExistsOnceThePointsCameAndGoesAtDisposal) {
    // Set after the HUD was constructed but before Initialize and the first points, and still in
    // time for the level computed below.
    config->match.MoneyProgressionLevels = {100, 300};
    hud->Initialize();
    EXPECT_FALSE(hud->GetMainPlayerPlate());

    hud->UpdatePlayerPoints({{"0", 150}, {"1", 20}}, {});
    Ref<engine::ui::RectTransform> plate = hud->GetMainPlayerPlate();
    ASSERT_TRUE(plate);
    // With thresholds 100 and 300, the 150 points of player "0" pass the first and not the second.
    // That is level index 1, shown as level 2.
    EXPECT_EQ(plate->GetGameObject().GetComponent<HUD::LevelPointsItem>()->Level(), 2);

    hud->Dispose();
    // The plate's removal is checked after a frame has run, not straight after Dispose.
    world.StepFrames(1);
    EXPECT_FALSE(hud->GetMainPlayerPlate());
}

// The countdown and the kill feed are the team HUD's, on a canvas hidden until the match shows it.
TEST_F(ChasingMoneyHUDTest, TheTeamHUDPartsAreSharedAndTheCanvasWaitsForTheMatch) {
    hud->Initialize();
    ASSERT_TRUE(hud->Canvas());
    EXPECT_FALSE(hud->Canvas()->IsEnabled());
    hud->Show(true);
    EXPECT_TRUE(hud->Canvas()->IsEnabled());

    // The fraction is dropped: 75.4 gives 75 seconds, which is 1 minute and 15 seconds.
    hud->SetSecondsLeft(75.4f);
    EXPECT_EQ(hud->CountdownText()->GetText(), "01:15");

    hud->ConfigureBattleLog(4.0f);
    hud->AddBattleLog("YOU", "PLAYER 2", glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f));
    EXPECT_EQ(hud->BattleLog()->SecondsItemLifeTime(), 4.0f);
    EXPECT_EQ(hud->BattleLog()->SpawnedBattleLog().size(), 1u);
    // Team plates belong to the deathmatch: in this mode the calls change nothing.
    hud->UpdateTeamPoints({{0, 5}});
    hud->UpdateTeamRank({{0, 0}});

    hud->Dispose();
    world.StepFrames(1);
    EXPECT_TRUE(hud->BattleLog()->SpawnedBattleLog().empty());
}

TEST_F(ChasingMoneyHUDTest, LevelUpShowsItsPlateUntilTheClipEndsAndTheMaximumHasItsOwn) {
    GameObject& holder = hud->GetModeParts().levelUpPlate->GetGameObject();
    // The plates are found by position: child 0 is the normal level-up and child 2 the maximum
    // one. Reordering the children in the builder breaks these lookups.
    GameObject& levelUp = holder.GetTransform().GetChild(0)->GetGameObject();
    GameObject& maxLevelUp = holder.GetTransform().GetChild(2)->GetGameObject();
    EXPECT_FALSE(levelUp.ActiveSelf());
    EXPECT_FALSE(maxLevelUp.ActiveSelf());

    hud->ShowLevelUp(3, false);
    EXPECT_TRUE(levelUp.ActiveSelf());
    EXPECT_FALSE(maxLevelUp.ActiveSelf());
    EXPECT_EQ(levelUp.GetTransform().GetChild(1)->GetGameObject().GetComponent<engine::ui::Text>()->GetText(), "3");
    world.StepSeconds(1.0);
    // A new announcement during a running one starts its clip over.
    hud->ShowLevelUp(4, false);
    // Two seconds after the first call the plate is still up, because the second call restarted
    // the clip one second ago. One more second ends it, so the clip runs for more than one second
    // and at most two.
    world.StepSeconds(1.0);
    EXPECT_TRUE(levelUp.ActiveSelf());
    world.StepSeconds(1.0);
    EXPECT_FALSE(levelUp.ActiveSelf());

    // The flag picks the plate, not the number: with true the maximum plate shows and the normal
    // one stays hidden.
    hud->ShowLevelUp(5, true);
    EXPECT_TRUE(maxLevelUp.ActiveSelf());
    EXPECT_FALSE(levelUp.ActiveSelf());
    world.StepSeconds(2.0);
    EXPECT_FALSE(maxLevelUp.ActiveSelf());
}

}  // namespace
