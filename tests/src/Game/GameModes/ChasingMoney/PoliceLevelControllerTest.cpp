/*
 * Drives the police level controller tick by tick with fakes for match state, config and HUD, and
 * a real event bus. A test sets the thresholds and the elapsed time, ticks once and compares the
 * HUD calls of that tick as text, while a bus listener gathers the announced levels. The level
 * counts from 1 once the first threshold is reached, whereas the HUD gets an index from 0. Within
 * a tick the remaining time is sent before any new index, and the expected call lists fix that
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/NPC/Events/PoliceLevelChangedEvent.h"
#include "Game/GameModes/ChasingMoney/IMatchStateProvider.h"
#include "Game/GameModes/ChasingMoney/PoliceLevelController.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "engine/testing/LogCapture.h"

namespace {

using GRVN::Game::Characters::NPC::Events::PoliceLevelChangedEvent;
using GRVN::Game::GameModes::ChasingMoney::PoliceLevelController;
using GRVN::Services::GameModes::ChasingMoney::Data::MatchInfo;
namespace Data = GRVN::Services::GameModes::ChasingMoney::Data;

// An inactive match reports zero elapsed time whatever is stored in elapsed, so a test must set
// both fields, as Frame does.
class FakeMatchState final : public GRVN::Game::GameModes::ChasingMoney::IMatchStateProvider {
public:
    bool IsMatchActive() const override { return active; }
    float GetElapsedSeconds() const override { return active ? elapsed : 0.0f; }

    bool active = false;
    float elapsed = 0.0f;
};

// Returns match by value, so thresholds changed by a test reach the controller the next time it
// asks.
class FakeConfig final : public GRVN::Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    const MatchesById& Matches() const override { return m_matches; }
    const Data::MatchProgressionInfo& MatchProgressionInfo() const override { return m_progression; }
    MatchInfo CurrentMatch() const override { return match; }

    MatchInfo match;

private:
    MatchesById m_matches;
    Data::MatchProgressionInfo m_progression;
};

// Every HUD call of one tick as text: "left 120" or "index 0".
class RecordingHUD final : public GRVN::Game::UI::HUD::IChasingMoneyHUD {
public:
    void SetPoliceLevelIndex(int32_t levelIndex) override { calls.push_back("index " + std::to_string(levelIndex)); }
    void SetPoliceSecondsLeft(float secondsLeft) override {
        // The cast drops the fraction and keeps the sign, so a time that has run past the last
        // threshold is recorded as negative, such as "left -10".
        calls.push_back("left " + std::to_string(static_cast<int32_t>(secondsLeft)));
    }
    // The methods from here down do nothing and record nothing, so a call to one of them would not
    // show up in the expected lists.
    void ShowLevelUp(int32_t /*level*/, bool /*isMaxLevel*/) override {}
    void UpdatePlayerPoints(const PlayerPoints& /*points*/, const PlayerDeathPlaces& /*deathPlaces*/) override {}
    void UpdatePlayerRanks(const PlayerPoints& /*points*/, const PlayerDeathPlaces& /*deathPlaces*/) override {}
    engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const override { return {}; }
    void SetSecondsLeft(float /*secondsLeft*/) override {}
    void UpdateTeamPoints(const GRVN::Game::UI::HUD::TeamMatch::TeamValues& /*teamPoints*/) override {}
    void UpdateTeamRank(const GRVN::Game::UI::HUD::TeamMatch::TeamValues& /*teamRank*/) override {}
    void ConfigureBattleLog(float /*secondsItemLifeTime*/) override {}
    void AddBattleLog(const std::string& /*shooter*/, const std::string& /*died*/, const glm::vec4& /*background*/,
                      const glm::vec4& /*shooterColor*/, const glm::vec4& /*diedColor*/) override {}
    void Show(bool /*show*/) override {}

    std::vector<std::string> calls;
};

class PoliceLevelControllerTest : public ::testing::Test {
protected:
    PoliceLevelControllerTest() {
        // Registered before Initialize, so no level change can be missed. The callback writes to
        // levels, which is ready by then because members are built before the constructor body
        // runs.
        bus->AddListener<PoliceLevelChangedEvent>(QModules::EventsManager::IEventBus::Callback<PoliceLevelChangedEvent>(
            [this](std::shared_ptr<PoliceLevelChangedEvent> event) { levels.push_back(event->level); }));
        controller->Initialize();
    }

    // One active frame at the given elapsed time; returns the HUD calls it made.
    std::vector<std::string> Frame(float elapsed) {
        state->active = true;
        state->elapsed = elapsed;
        // Leaves just the calls of the coming tick in the list, so each comparison stands alone.
        hud->calls.clear();
        controller->Tick();
        return hud->calls;
    }

    // Called after the fixture has run Initialize, and the first two tests do not run it again.
    // The controller must therefore take its thresholds while ticking, not keep those present at
    // initialisation.
    void SetThresholds(std::vector<float> thresholds) { config->match.PoliceLevelTimer = std::move(thresholds); }

    std::shared_ptr<FakeMatchState> state = std::make_shared<FakeMatchState>();
    std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<RecordingHUD> hud = std::make_shared<RecordingHUD>();
    // Declared after state, config, bus and hud, because its initialiser uses all four.
    std::shared_ptr<PoliceLevelController> controller =
        std::make_shared<PoliceLevelController>(state, config, bus, engine::Ref<RecordingHUD>(hud));
    std::vector<int32_t> levels;
};

using Calls = std::vector<std::string>;

TEST_F(PoliceLevelControllerTest, FirstActiveFrameStartsLevelOneAndCountsDownToTheLastLevel) {
    SetThresholds({0.0f, 60.0f, 120.0f});
    EXPECT_EQ(controller->CurrentAggressionLevel(), 0);

    // Nothing runs before the match is active.
    controller->Tick();
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_TRUE(levels.empty());

    engine::testing::LogCapture log;
    // A first threshold of 0 is met at elapsed 0, so the very first active tick raises the level
    // to 1 and sends index 0. The time left is 120 - 0, measured to the last threshold.
    EXPECT_EQ(Frame(0.0f), (Calls{"left 120", "index 0"}));
    EXPECT_EQ(levels, std::vector<int32_t>{1});
    EXPECT_EQ(controller->CurrentAggressionLevel(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Police level changed to 1"));

    // The countdown goes to the last threshold, past the second one.
    EXPECT_EQ(Frame(30.0f), Calls{"left 90"});
    // Reaching a threshold exactly is enough: at 60 the second level starts, with 120 - 60 = 60
    // seconds left.
    EXPECT_EQ(Frame(60.0f), (Calls{"left 60", "index 1"}));
    EXPECT_EQ(Frame(119.0f), Calls{"left 1"});
    EXPECT_EQ(Frame(120.0f), (Calls{"left 0", "index 2"}));
    // At the last level the countdown is hidden for good and nothing further is sent.
    EXPECT_EQ(Frame(500.0f), Calls{"left 0"});
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(controller->CurrentAggressionLevel(), 3);

    // A closed match freezes the level where it is.
    state->active = false;
    hud->calls.clear();
    controller->Tick();
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_EQ(controller->CurrentAggressionLevel(), 3);
}

// All three thresholds have passed at 130, yet a tick raises the level by one at most, so three
// ticks at the same time are needed and no level is left out of the events. Until the last level
// is reached the raw difference is sent, 120 - 130 = -10; the tick after that sends 0.
TEST_F(PoliceLevelControllerTest, ThresholdsLeftBehindAreClimbedOneLevelPerFrame) {
    SetThresholds({0.0f, 60.0f, 120.0f});
    EXPECT_EQ(Frame(130.0f), (Calls{"left -10", "index 0"}));
    EXPECT_EQ(Frame(130.0f), (Calls{"left -10", "index 1"}));
    EXPECT_EQ(Frame(130.0f), (Calls{"left -10", "index 2"}));
    EXPECT_EQ(Frame(130.0f), Calls{"left 0"});
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PoliceLevelControllerTest, ShortOrEmptyThresholdListsCapTheLevel) {
    struct Case {
        std::vector<float> thresholds;
        std::vector<int32_t> levels;
        int32_t finalLevel;
    };
    const std::vector<Case> cases = {
        {{}, {}, 0},
        {{45.0f}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thresholds.size());
        levels.clear();
        SetThresholds(c.thresholds);
        // Both cases use the same controller, so it is initialised again before each one.
        controller->Initialize();
        // With an empty list there is no threshold to count down to, so this step is skipped.
        if (!c.thresholds.empty()) {
            // Before a single threshold passes the countdown shows the time to it.
            EXPECT_EQ(Frame(15.0f), Calls{"left 30"});
        }
        // At 45 the single threshold is met and level 1 starts; the later times show that the
        // level goes no higher than the list is long.
        for (float t : {45.0f, 90.0f, 1000.0f}) {
            Frame(t);
        }
        // Both lists end with 0 sent: the empty one has no level to wait for and the other is at
        // its last.
        EXPECT_EQ(Frame(2000.0f), Calls{"left 0"});
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(controller->CurrentAggressionLevel(), c.finalLevel);
    }
}

TEST(PoliceLevelControllerAlone, WithoutMatchStateOrHUDItNeverRisesOrStillAnnouncesTheLevel) {
    auto config = std::make_shared<FakeConfig>();
    config->match.PoliceLevelTimer = {0.0f};
    auto bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::vector<int32_t> levels;
    bus->AddListener<PoliceLevelChangedEvent>(QModules::EventsManager::IEventBus::Callback<PoliceLevelChangedEvent>(
        [&levels](std::shared_ptr<PoliceLevelChangedEvent> event) { levels.push_back(event->level); }));

    // With no match state a tick is harmless and leaves the level at 0, and nothing is added to
    // levels, which both controllers feed through the same bus.
    PoliceLevelController withoutState(nullptr, config, bus, nullptr);
    withoutState.Initialize();
    withoutState.Tick();
    EXPECT_EQ(withoutState.CurrentAggressionLevel(), 0);

    auto state = std::make_shared<FakeMatchState>();
    state->active = true;
    PoliceLevelController withoutHUD(state, config, bus, nullptr);
    withoutHUD.Initialize();
    withoutHUD.Tick();
    // The second tick shows that the level is announced once, not on every tick: elapsed is still
    // 0, which meets the single threshold both times.
    withoutHUD.Tick();
    EXPECT_EQ(withoutHUD.CurrentAggressionLevel(), 1);
    EXPECT_EQ(levels, std::vector<int32_t>{1});
}

}  // namespace
