#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDBuilder.h"
#include "Game/GameModes/ChasingMoney/HUD/ChasingMoneyHUDScreen.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsComponent.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelPointsItem.h"
#include "Game/GameModes/ChasingMoney/HUD/LevelUpPlate.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceHUD.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStar.h"
#include "Game/GameModes/ChasingMoney/HUD/PoliceStarsPlate.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

namespace HUD = GRVN::Game::GameModes::ChasingMoney::HUD;
namespace Data = GRVN::Services::GameModes::ChasingMoney::Data;
using engine::GameObject;
using engine::Ref;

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

// The HUD as the scene has it: the built screen attached to the service, as the container's
// injection does.
class ChasingMoneyHUDTest : public ::testing::Test {
protected:
    void Attach() {
        screen = HUD::ChasingMoneyHUDBuilder::Build(world.ActiveScene());
        screen->GetParts().levelPointsComponent->Construct(config, tweens);
        screen->Construct(hud, tweens);
        world.StepFrames(1);
    }

    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& star : screen->GetParts().policeHUD->GetParts().policeLevelStars) {
            lit.push_back(star->IsActive());
        }
        return lit;
    }

    GameObject& Plate() const { return screen->GetParts().policeStarsPlate->GetGameObject(); }

    engine::testing::World world;
    std::shared_ptr<engine::tween::TweenManager> tweens = std::make_shared<engine::tween::TweenManager>(world.App());
    std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
    std::shared_ptr<HUD::ChasingMoneyHUD> hud = std::make_shared<HUD::ChasingMoneyHUD>();
    Ref<HUD::ChasingMoneyHUDScreen> screen;
};

TEST_F(ChasingMoneyHUDTest, PoliceLevelsLightTheStarsAndFromTheSecondOnAnnounceTheLevel) {
    Attach();
    hud->Initialize();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(Plate().ActiveSelf());

    hud->SetPoliceSecondsLeft(120.0f);
    hud->SetPoliceLevelIndex(0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_FALSE(Plate().ActiveSelf());
    const auto& police = screen->GetParts().policeHUD->GetParts();
    EXPECT_TRUE(police.countdown->ActiveSelf());
    EXPECT_EQ(police.countdownText->GetText(), "02:00");

    hud->SetPoliceLevelIndex(1);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(Plate().ActiveSelf());
    EXPECT_EQ(screen->GetParts().policeStarsPlate->Stars().size(), 2u);

    hud->SetPoliceLevelIndex(2);
    hud->SetPoliceSecondsLeft(0.0f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(screen->GetParts().policeStarsPlate->Stars().size(), 3u);
    EXPECT_FALSE(police.countdown->ActiveSelf());
}

TEST_F(ChasingMoneyHUDTest, TheMainPlayerPlateExistsOnceThePointsCameAndCallsBeforeTheScreenAreReplayed) {
    config->match.MoneyProgressionLevels = {100, 300};
    hud->Initialize();
    hud->SetPoliceLevelIndex(1);
    hud->UpdatePlayerPoints({{"0", 150}, {"1", 20}}, {});
    EXPECT_FALSE(hud->GetMainPlayerPlate());

    Attach();
    Ref<engine::ui::RectTransform> plate = hud->GetMainPlayerPlate();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->GetGameObject().GetComponent<HUD::LevelPointsItem>()->Level(), 2);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, true, false, false, false}));

    hud->Dispose();
    world.StepFrames(1);
    EXPECT_FALSE(hud->GetMainPlayerPlate());
}

TEST_F(ChasingMoneyHUDTest, LevelUpShowsItsPlateUntilTheClipEndsAndTheMaximumHasItsOwn) {
    Attach();
    GameObject& holder = screen->GetParts().levelUpPlate->GetGameObject();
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
    world.StepSeconds(1.0);
    EXPECT_TRUE(levelUp.ActiveSelf());
    world.StepSeconds(1.0);
    EXPECT_FALSE(levelUp.ActiveSelf());

    hud->ShowLevelUp(5, true);
    EXPECT_TRUE(maxLevelUp.ActiveSelf());
    EXPECT_FALSE(levelUp.ActiveSelf());
    world.StepSeconds(2.0);
    EXPECT_FALSE(maxLevelUp.ActiveSelf());
}

}  // namespace
