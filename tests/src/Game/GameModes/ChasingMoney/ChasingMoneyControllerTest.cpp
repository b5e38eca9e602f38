/*
 * Drives the money chase controller through matches on fakes and checks what it sends, shows and
 * counts. One match object owns the event bus, the fakes and the controller; tests feed it money,
 * deaths and clock time, then read the model, the HUD fake and the recorded events. Fakes and bus
 * listeners write into one shared journal, which lets a test check the order of calls across them.
 * The match row must be set before the controller is initialised, and the clock starts only with
 * the match-ready event. Closing a match asks for a slow-down, and the results popup waits until
 * the test finishes it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Health/CharacterHealth.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/NPC/Events/CivilianDiedEvent.h"
#include "Game/Characters/NPC/Events/PoliceDiedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/GameModes/ChasingMoney/Carriers/Events/CarrierDiedEvent.h"
#include "Game/GameModes/ChasingMoney/ChasingMoneyController.h"
#include "Game/GameModes/ChasingMoney/Guards/Events/GuardDiedEvent.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsData.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Analytics/Events/GameMatchCompletedEvent.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/Events/CharacterMoneyUpdatedEvent.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/Events/PlayerLevelUpVisualEvent.h"
#include "Services/GameModes/Common/Events/TopPlayerChangedEvent.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "Services/TimeService/ITimeControlService.h"
#include "Services/TimeService/ITimeService.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "src/Game/GameModes/ChasingMoney/ChasingMoneyMatchFakes.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace {

namespace Events = GRVN::Services::GameModes::Common::Events;
using GRVN::Game::Characters::BotPlayer::BotPlayerDiedEvent;
using GRVN::Game::Characters::Data::CharacterType;
using GRVN::Game::Characters::Data::ShooterInformation;
using GRVN::Game::Characters::Health::CharacterHealth;
using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
using GRVN::Game::Characters::NPC::Events::CivilianDiedEvent;
using GRVN::Game::Characters::NPC::Events::PoliceDiedEvent;
using GRVN::Game::GameModes::ChasingMoney::ChasingMoneyController;
using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::ShowPopupEvent;
using GRVN::Game::UI::Modals::Popups::MatchResults::MatchResultsData;
using GRVN::Services::Analytics::Events::GameMatchCompletedEvent;
using QModules::EventsManager::IEventBus;

using namespace GRVN::Tests::ChasingMoneyFakes;

// The shooter's id alone decides who gets the kill in these tests; the type stays Player even for
// ids such as "police_4". No id means that nobody is credited.
ShooterInformation Shot(std::optional<std::string> shooterId) {
    return ShooterInformation(CharacterType::Player, std::move(shooterId), glm::vec3(0.0f, 0.0f, 1.0f), 0.0f, 0.0f, 10,
                              {}, false, 0);
}

PoliceDiedEvent PoliceDied(std::string id, std::optional<std::string> shooterId) {
    PoliceDiedEvent died;
    died.policeId = std::move(id);
    died.shooterInformation = Shot(std::move(shooterId));
    return died;
}

CivilianDiedEvent CivilianDied(std::string id, std::optional<std::string> shooterId) {
    CivilianDiedEvent died;
    died.civilianId = std::move(id);
    died.shooterInformation = Shot(std::move(shooterId));
    return died;
}

// Four different values, so that an expectation on a battle log row fails if the controller mixes
// up two of the colours.
GRVN::Game::UI::HUD::TeamMatch::BattleLogColorSettings Colors() {
    GRVN::Game::UI::HUD::TeamMatch::BattleLogColorSettings colors;
    colors.SetBackgroundRegularColor(glm::vec4(0.1f));
    colors.SetBackgroundMainPlayerKillsColor(glm::vec4(0.2f));
    colors.SetTextColor(glm::vec4(0.3f));
    colors.SetTextMainPlayerDiedColor(glm::vec4(0.4f));
    return colors;
}

// The 4 seconds set here come back in the journal as "battle log lifetime 4" when the controller
// is initialised.
std::unique_ptr<GRVN::Tests::LoadedConfig> BattleLogConfig() {
    auto data = GRVN::Tests::MinimalConfigData();
    data.settings["main"].battleLogItemSecondsLifeTime = 4.0f;
    return std::make_unique<GRVN::Tests::LoadedConfig>(std::move(data));
}

// A match of `teams` teams of `members` on fakes; every player is a living character in the
// players registry. The bus records what the controller sends.
class ChasingMoneyMatch {
public:
    // Frames of 1/8 s, so the countdown display's half-second steps land on whole frames.
    static constexpr double FRAME_SECONDS = 0.125;

    // Listening starts in the constructor body, when the bus, the journal and the event lists have
    // all been built.
    ChasingMoneyMatch() { Listen(); }
    // The bus callbacks hold this object's address, so it has to stay where it was built.
    ChasingMoneyMatch(const ChasingMoneyMatch&) = delete;
    ChasingMoneyMatch& operator=(const ChasingMoneyMatch&) = delete;

    // Fills the match row and the two registries; call it before the controller is initialised,
    // which reads the row. Ids count on across the teams, so two teams of two give "0" and "1" to
    // team 0 and "2" and "3" to team 1. Player "0" is the local player.
    void SetUpMatch(int32_t teams, int32_t members, bool respawn) {
        config->match.MatchSeconds = 60.0f;
        config->match.NumberOfTeams = teams;
        config->match.NumberOfMembersPerTeam = members;
        config->match.IsRespawnEnabled = respawn;
        config->match.MoneyPacks = {glm::vec2(5.0f, 10.0f), glm::vec2(10.0f, 50.0f)};
        // Each kind of victim gets its own range, so the journal shows whether the civilians'
        // 1..2, the police's 3..4 and the guards' 5..6 reach the right receiver.
        config->match.CiviliansMinMoneyOnDeath = 1;
        config->match.CiviliansMaxMoneyOnDeath = 2;
        config->match.PoliceMinMoneyOnDeath = 3;
        config->match.PoliceMaxMoneyOnDeath = 4;
        config->match.GuardsMinMoneyOnDeath = 5;
        config->match.GuardsMaxMoneyOnDeath = 6;
        int32_t counter = 0;
        for (int32_t team = 0; team < teams; ++team) {
            for (int32_t member = 0; member < members; ++member) {
                const std::string id = std::to_string(counter++);
                bookkeeping->Assign(id, team);
                engine::Ref<engine::GameObject> object = world.CreateGameObject("Player" + id);
                object->AddComponent<CharacterHealth>()->Setup(100.0f);
                players->players.insert({id, object});
            }
        }
    }

    // The engine's first frame has no frame time: it is behind us when the match starts.
    void Start() {
        world.StepFrames(1);
        controller->Initialize();
        bus->Send(GRVN::Game::Scene::Events::GameMatchReadyEvent{});
        // Initialising and starting write journal lines of their own; dropping them leaves a test
        // with only what its own steps cause.
        shared.journal.clear();
        hud->secondsLeftCalls = 0;
    }

    // One frame of the engine, the UTC clock along with it, then the controller's tick.
    void Frame() {
        world.StepFrames(1);
        // The engine's time and the UTC clock are separate here and must advance by the same step,
        // or the countdown display and the elapsed time would drift apart.
        utc->Advance(FRAME_SECONDS);
        controller->Tick();
    }

    // Takes a change, not a total: 5 followed by -4 leaves the player with 1. An id outside the
    // teams can be given too.
    void Money(const std::string& id, int32_t delta) {
        bus->Send(std::make_shared<Events::CharacterMoneyUpdatedEvent>(id, delta));
    }

    // A bot player killed by `shooter`; its character dies first, as in the game.
    void BotDies(const std::string& id, std::optional<std::string> shooter) {
        players->players.at(id)->GetComponent<CharacterHealth>()->Kill(Shot(shooter));
        BotPlayerDiedEvent died;
        died.characterId = id;
        // The shooter is needed twice, so it is copied for the kill above and moved only here.
        died.shooterInformation = Shot(std::move(shooter));
        bus->Send(died);
    }

    // Player "0" must be in the players registry, so SetUpMatch has to come first. Whether this
    // death closes the match depends on the respawn rule.
    void MainPlayerDies(std::optional<std::string> shooter) {
        players->players.at("0")->GetComponent<CharacterHealth>()->Kill(Shot(shooter));
        MainCharacterDiedEvent died;
        died.characterId = "0";
        died.shooterInformation = Shot(std::move(shooter));
        bus->Send(died);
    }

    // Keeps a copy of each event for its values and, for most kinds, adds a journal line for its
    // place among the fakes' calls.
    void Listen() {
        bus->AddListener<Events::CloseMatchEvent>(
            IEventBus::Callback<Events::CloseMatchEvent>([this](const Events::CloseMatchEvent& event) {
                closes.push_back(event);
                shared.Note("close " + ReasonName(event.closeMatchReason) + " winners " + Join(event.winnerTeamIds));
            }));
        bus->AddListener<GameMatchCompletedEvent>(
            IEventBus::Callback<GameMatchCompletedEvent>([this](std::shared_ptr<GameMatchCompletedEvent> event) {
                // The event arrives as a shared pointer; copying its contents keeps the values as
                // they were when it was sent.
                completed.push_back(*event);
                shared.Note("completed place " + std::to_string(event->place));
            }));
        bus->AddListener<ShowPopupEvent>(IEventBus::Callback<ShowPopupEvent>([this](const ShowPopupEvent& event) {
            popups.push_back(event);
            shared.Note(event.popupType == PopupType::MatchResults ? "results popup" : "respawn popup");
        }));
        // Recorded without a journal line, so a change of leader does not show up in the journals
        // that tests compare after a money update.
        bus->AddListener<Events::TopPlayerChangedEvent>(IEventBus::Callback<Events::TopPlayerChangedEvent>(
            [this](const Events::TopPlayerChangedEvent& event) { tops.push_back(event); }));
    }

    // Reads the latest popup and casts its metadata without a check, so it may be called only once
    // the results popup has come, which takes a finished slow-down.
    const MatchResultsData& Results() const {
        return *std::static_pointer_cast<MatchResultsData>(popups.back().metadata);
    }

    engine::testing::World world{FRAME_SECONDS};
    // Members are built in the order written: the journal comes before the fakes that are given
    // it, and the controller after everything it is given.
    Shared shared;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<FakeConfig> config = std::make_shared<FakeConfig>();
    std::shared_ptr<FakeTeams> bookkeeping = std::make_shared<FakeTeams>();
    std::shared_ptr<FakeUtcTime> utc = std::make_shared<FakeUtcTime>();
    std::shared_ptr<FakeGameHUD> gameHUD = std::make_shared<FakeGameHUD>(shared);
    std::shared_ptr<RecordingHUD> hud = std::make_shared<RecordingHUD>(shared);
    std::shared_ptr<FakeBotsBehaviour> street = std::make_shared<FakeBotsBehaviour>(shared);
    std::unique_ptr<GRVN::Tests::LoadedConfig> loadedConfig = BattleLogConfig();
    std::shared_ptr<FakeMoneyPool> moneyPool = std::make_shared<FakeMoneyPool>(shared);
    std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>(shared);
    std::shared_ptr<FakeMetaProgress> meta = std::make_shared<FakeMetaProgress>(shared);
    std::shared_ptr<FakeCarriers> carriers = std::make_shared<FakeCarriers>(shared);
    std::shared_ptr<FakeTimeControl> timeControl = std::make_shared<FakeTimeControl>(shared);
    // The engine's time belongs to the world, so it is passed as a shared pointer with an empty
    // owner, which points at it but does not delete it.
    std::shared_ptr<ChasingMoneyController> controller = std::make_shared<ChasingMoneyController>(
        bus, config, bookkeeping, utc, gameHUD, engine::Ref<RecordingHUD>(hud), street, loadedConfig->Config(),
        engine::Ref<FakeMoneyPool>(moneyPool), players, meta, carriers, engine::Ref<FakeTimeControl>(timeControl),
        std::shared_ptr<engine::Time>(std::shared_ptr<engine::Time>(), &world.App().GetTime()), Colors());

    std::vector<Events::CloseMatchEvent> closes;
    std::vector<GameMatchCompletedEvent> completed;
    std::vector<ShowPopupEvent> popups;
    std::vector<Events::TopPlayerChangedEvent> tops;
};

// The test framework makes a new fixture for each test, so journals, points and deaths do not
// carry over from one to the next.
class ChasingMoneyControllerTest : public ::testing::Test, protected ChasingMoneyMatch {};

TEST_F(ChasingMoneyControllerTest, InitializeHandsOutTheMatchRowAndTheMatchReadyEventStartsTheClock) {
    SetUpMatch(2, 2, false);
    controller->Initialize();
    EXPECT_EQ(shared.journal,
              (Journal{"money packs 2", "civilians money 1..2", "police money 3..4", "guards money 5..6",
                       "battle log lifetime 4", "seconds left 60", "player points"}));
    // Each player is on the plates with 0 points before any money moves, in id order.
    std::vector<std::string> plates;
    for (const auto& [id, points] : hud->lastPoints) {
        plates.push_back(id + "=" + std::to_string(points));
    }
    EXPECT_EQ(plates, (std::vector<std::string>{"0=0", "1=0", "2=0", "3=0"}));
    EXPECT_FALSE(controller->IsMatchActive());
    // Time that passes before the match-ready event must not count. The 10 seconds here are
    // missing from the elapsed time below, which reads 12.5 and not 22.5.
    utc->Advance(10.0);
    EXPECT_EQ(controller->GetElapsedSeconds(), 0.0f);
    // A tick before the start must be harmless: the match still has to start normally on the event
    // that follows.
    controller->Tick();

    shared.journal.clear();
    bus->Send(GRVN::Game::Scene::Events::GameMatchReadyEvent{});
    EXPECT_TRUE(controller->IsMatchActive());
    // Without respawn the dead bots stay down.
    EXPECT_EQ(shared.journal, (Journal{"game HUD shown", "money HUD shown", "bots respawn off"}));
    utc->Advance(12.5);
    EXPECT_FLOAT_EQ(controller->GetElapsedSeconds(), 12.5f);

    // A level-up is shown whether or not the match runs.
    shared.journal.clear();
    bus->Send(std::make_shared<Events::PlayerLevelUpVisualEvent>(3, true));
    EXPECT_EQ(shared.journal, Journal{"level up 3 max"});
}

TEST_F(ChasingMoneyControllerTest, TheClockClosesTheMatchInOrderAndTheResultsFollowTheSlowDown) {
    SetUpMatch(2, 1, true);
    Start();
    // Equal points for both teams make both of them winners when the clock runs out, which is why
    // the close event below names 0 and 1.
    Money("0", 5);
    Money("1", 5);

    // The display changes every sixth frame of 1/8 s: after more than half a second.
    for (int frame = 0; frame < 12; ++frame) {
        Frame();
    }
    // Twelve frames are 1.5 s with two updates, the second on the twelfth frame, so the display
    // reads 60 - 1.5 = 58.5.
    EXPECT_EQ(hud->secondsLeftCalls, 2);
    EXPECT_FLOAT_EQ(hud->lastSecondsLeft, 58.5f);

    // Only the UTC clock moves, with no engine frame: the end of the match is taken from that
    // clock.
    utc->Advance(60.0);
    shared.journal.clear();
    controller->Tick();
    EXPECT_FALSE(controller->IsMatchActive());
    // The whole order counts: the HUDs go first, then the close event, the street calms down,
    // progress is worked out before the completed event, and the slow-down is asked for last.
    EXPECT_EQ(shared.journal, (Journal{"game HUD hidden", "money HUD hidden", "close Countdown winners 0,1",
                                       "street hears shots off", "street walks", "map progress delta for place 1",
                                       "meta progress for place 1", "completed place 1", "slow down 3"}));
    ASSERT_EQ(completed.size(), 1u);
    // The elapsed time is not cut at the match length: 1.5 + 60 gives 61.5. The time left stops at
    // 0 and does not become -1.5.
    EXPECT_FLOAT_EQ(completed[0].secondsElapsed, 61.5f);
    EXPECT_EQ(completed[0].secondsLeft, 0.0f);
    // The slow-down has been asked for but has not ended, so there is no popup yet.
    EXPECT_TRUE(popups.empty());

    // Nothing more closes it, and nothing runs on the clock.
    controller->Tick();
    MainPlayerDies(std::string("1"));
    EXPECT_EQ(closes.size(), 1u);
    // A closed match reports no elapsed time, although the UTC clock still stands 61.5 s past the
    // start.
    EXPECT_EQ(controller->GetElapsedSeconds(), 0.0f);

    shared.journal.clear();
    timeControl->Finish();
    EXPECT_EQ(shared.journal, Journal{"results popup"});
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_FALSE(popups[0].showBackground);
    EXPECT_EQ(Results().closeMatchReason, CloseMatchReason::Countdown);
    // The index counts from zero, so the place 1 in the journal is index 0 here.
    EXPECT_EQ(Results().rankIndex, 0);
    EXPECT_FLOAT_EQ(Results().mapProgressDelta, 0.02f);
}

// Plays lists of deaths and clock ends against both respawn rules. Without respawn a death takes
// the lowest free place: of four players the first to fall is 4th and the next 3rd, while those
// still alive rank above them. With respawn a death takes no place.
TEST(ChasingMoneyControllerCases, TheCloseReasonAndPlaceFollowTheDeathsAndTheRespawnRule) {
    enum class Step { MainDies, Bot2Dies, Bot3Dies, Bot1Dies, ClockEnds };
    struct Case {
        const char* name;
        bool respawn;
        std::vector<Step> steps;
        CloseMatchReason reason;
        // Zero-based place of the local player; the completed event is expected to carry this
        // number plus one.
        int32_t rankIndex;
        // Expected death places as "id=place", sorted by id and not by the order of the deaths.
        std::vector<std::string> places;
    };
    // Two teams of two: "0" and "1" against "2" and "3".
    const std::vector<Case> cases = {
        {"respawn: a death shows the timer, the clock closes, alive is first",
         true,
         {Step::MainDies, Step::Bot2Dies, Step::ClockEnds},
         CloseMatchReason::Countdown,
         0,
         {}},
        {"no respawn: the local player's death closes it at the bottom",
         false,
         {Step::MainDies},
         CloseMatchReason::Death,
         3,
         {"0=4"}},
        {"no respawn: the other team falls, the living local player is first",
         false,
         {Step::Bot2Dies, Step::Bot3Dies},
         CloseMatchReason::OneTeamLeft,
         0,
         {"2=4", "3=3"}},
        {"no respawn: a bot dying twice takes one place; alive at the clock is first",
         false,
         {Step::Bot2Dies, Step::Bot2Dies, Step::Bot1Dies, Step::ClockEnds},
         CloseMatchReason::Countdown,
         0,
         {"1=3", "2=4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A closed match cannot serve the next case, so each one gets its own bus, fakes and
        // controller.
        ChasingMoneyMatch fresh;
        fresh.SetUpMatch(2, 2, c.respawn);
        fresh.Start();
        for (const Step step : c.steps) {
            switch (step) {
                case Step::MainDies:
                    fresh.MainPlayerDies(std::string("2"));
                    break;
                case Step::Bot1Dies:
                    // In each of these steps the killer is from the other team, so no case depends
                    // on how a teammate's kill is treated.
                    fresh.BotDies("1", std::string("3"));
                    break;
                case Step::Bot2Dies:
                    fresh.BotDies("2", std::string("0"));
                    break;
                case Step::Bot3Dies:
                    fresh.BotDies("3", std::string("1"));
                    break;
                case Step::ClockEnds:
                    // One second past the 60 that SetUpMatch gives the match, so the next tick
                    // must close it.
                    fresh.utc->Advance(61.0);
                    fresh.controller->Tick();
                    break;
            }
        }
        // Exactly one close, even when deaths come before the clock ends; it also guards the index
        // below.
        ASSERT_EQ(fresh.closes.size(), 1u);
        EXPECT_EQ(fresh.closes[0].closeMatchReason, c.reason);
        // The results popup comes only now, and Results() below relies on it being the last one.
        fresh.timeControl->Finish();
        ASSERT_FALSE(fresh.popups.empty());
        EXPECT_EQ(fresh.Results().rankIndex, c.rankIndex);
        EXPECT_EQ(fresh.completed.at(0).place, c.rankIndex + 1);
        std::vector<std::string> places;
        for (const std::string id : {"0", "1", "2", "3"}) {
            const auto& deaths = fresh.controller->Model()->PlayerDeathPlaces;
            // A player who has not fallen has no entry at all, so the survivors are left out of
            // the list.
            if (deaths.contains(id)) {
                places.push_back(id + "=" + std::to_string(deaths.at(id)));
            }
        }
        EXPECT_EQ(places, c.places);
        // The plates show the dead as they fall.
        EXPECT_EQ(fresh.hud->lastDeathPlaces.size(), c.places.size());
        // The first popup tells the rules apart: with respawn the local player's death brings up
        // the timer at once, while without it the first popup is the match results.
        const bool respawnPopup = fresh.popups.front().popupType == PopupType::TimerRespawn;
        EXPECT_EQ(respawnPopup, c.respawn && c.steps.front() == Step::MainDies);
    }
}

// Follows money from the update event into player points, team points and team ranks, and checks
// that updates from outsiders or before the start leave all three untouched.
TEST(ChasingMoneyControllerCases, MoneyBecomesPlayerAndTeamPointsAndRanksTheTeams) {
    struct Update {
        std::string id;
        int32_t delta;
    };
    struct Case {
        const char* name;
        // When set, the match-ready event is not sent, so the updates reach a controller that is
        // initialised but not running.
        bool beforeStart;
        std::vector<Update> updates;
        std::vector<int32_t> playerPoints;
        std::vector<int32_t> teamPoints;
        // Entry i is the zero-based rank of team i. Points 4, 7, 7 give 2, 0, 1: teams 1 and 2 tie
        // and keep team order, and team 0 comes last. Three zeros mean that no ranking was made,
        // because ranking equal teams would give 0, 1, 2.
        std::vector<int32_t> ranks;
    };
    // Three teams of one: player i is in team i.
    const std::vector<Case> cases = {
        {"ties rank in team order", false, {{"0", 4}, {"1", 7}, {"2", 7}}, {4, 7, 7}, {4, 7, 7}, {2, 0, 1}},
        {"a loss goes below zero", false, {{"1", 20}, {"1", -30}}, {0, -10, 0}, {0, -10, 0}, {0, 2, 1}},
        {"gains and losses add up", false, {{"2", 5}, {"0", 3}, {"2", -4}}, {3, 0, 1}, {3, 0, 1}, {0, 2, 1}},
        {"not a team player", false, {{"police_7", 50}}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"before the match", true, {{"1", 50}}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChasingMoneyMatch fresh;
        // With one member per team, player points and team points must come out the same.
        fresh.SetUpMatch(3, 1, true);
        fresh.controller->Initialize();
        if (!c.beforeStart) {
            fresh.bus->Send(GRVN::Game::Scene::Events::GameMatchReadyEvent{});
        }
        for (const Update& update : c.updates) {
            fresh.Money(update.id, update.delta);
        }
        const auto* model = fresh.controller->Model();
        std::vector<int32_t> playerPoints;
        // The values are collected in the map's own order, which has to be the order of the ids to
        // match the expected lists.
        for (const auto& [id, points] : model->PlayerPoints) {
            playerPoints.push_back(points);
        }
        std::vector<int32_t> teamPoints;
        std::vector<int32_t> ranks;
        for (const auto& [team, points] : model->TeamPoints) {
            teamPoints.push_back(points);
            ranks.push_back(model->TeamRank.at(team));
        }
        EXPECT_EQ(playerPoints, c.playerPoints);
        EXPECT_EQ(teamPoints, c.teamPoints);
        EXPECT_EQ(ranks, c.ranks);
    }
}

// Sets the teams by hand in place of SetUpMatch, so the players registry stays empty; money
// updates need only the bookkeeping.
TEST_F(ChasingMoneyControllerTest, ATeamPlayersPointsGoToTheTeamTheBookkeepingGivesAndTheHUDFollows) {
    config->match.NumberOfTeams = 2;
    config->match.NumberOfMembersPerTeam = 2;
    // Teams are not read from the ids.
    bookkeeping->Assign("0", 0);
    // Teams alternate: "1" and "3" are in team 1. Dividing the id by the team size would put "1"
    // in team 0, and the points below would land in the wrong team.
    bookkeeping->Assign("1", 1);
    bookkeeping->Assign("2", 0);
    bookkeeping->Assign("3", 1);
    Start();
    Money("1", 5);
    // One update refreshes the player points, the player ranks and the team rank, once each and in
    // this order.
    EXPECT_EQ(shared.journal, (Journal{"player points", "player ranks", "team rank"}));
    EXPECT_EQ(hud->lastPoints.at("1"), 5);
    EXPECT_EQ(controller->Model()->TeamPoints.at(1), 5);
    EXPECT_EQ(controller->Model()->TeamPoints.at(0), 0);
    EXPECT_EQ(hud->lastTeamRank.at(1), 0);
    EXPECT_EQ(hud->lastTeamRank.at(0), 1);
}

// Follows the leader through gains, a tie, an outsider's money and losses. An event is due only
// when the leader changes, not when the leader's points do.
TEST_F(ChasingMoneyControllerTest, TheTopPlayerIsNamedOnEachChangeAndMayBeNobody) {
    SetUpMatch(2, 2, true);
    Start();
    struct Expected {
        std::optional<std::string> previous;
        std::string next;
        int32_t points;
    };
    // Compares the whole history and not just the last event, so an extra event from a step that
    // should change nothing fails the next check.
    const auto check = [this](const std::vector<Expected>& expected) {
        ASSERT_EQ(tops.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tops[i].previousTopPlayer, expected[i].previous);
            EXPECT_EQ(tops[i].newTopPlayer, expected[i].next);
            EXPECT_EQ(tops[i].points, expected[i].points);
        }
    };

    // The first leader has no predecessor, so the previous player is missing from the event.
    Money("2", 5);
    check({{std::nullopt, "2", 5}});
    Money("1", 10);
    // "2" reaching 10 ties with "1", which came first in table order: no change.
    Money("2", 5);
    // 40 would beat the leader's 10, but this id is not a team player and cannot lead.
    Money("police_3", 40);
    check({{std::nullopt, "2", 5}, {"2", "1", 10}});
    // "2" goes from 10 to 11 and passes "1". Then "1" falls to 0, which leaves the leader as it
    // is, and at last "2" falls to 0 as well: nobody is above zero, so nobody leads and the event
    // carries 0 points.
    Money("2", 1);
    Money("1", -10);
    Money("2", -11);
    check({{std::nullopt, "2", 5}, {"2", "1", 10}, {"1", "2", 11}, {"2", "", 0}});
    EXPECT_EQ(controller->Model()->TopPlayer, std::optional<std::string>(""));
}

// Mixes kills by the local player "0" with kills by others and by nobody, some before the start,
// and expects only those of "0" to be counted.
TEST_F(ChasingMoneyControllerTest, TheLocalPlayersKillsAreCountedByKindWhetherOrNotTheMatchRuns) {
    SetUpMatch(2, 2, true);
    controller->Initialize();
    // Before the match starts.
    bus->Send(PoliceDied("police_1", std::string("0")));
    bus->Send(GRVN::Game::Scene::Events::GameMatchReadyEvent{});
    BotDies("2", std::string("0"));
    BotDies("3", std::string("1"));
    bus->Send(PoliceDied("police_2", std::string("2")));
    bus->Send(CivilianDied("civilian_1", std::string("0")));
    bus->Send(CivilianDied("civilian_2", std::nullopt));
    bus->Send(GRVN::Game::GameModes::ChasingMoney::Carriers::Events::CarrierDiedEvent({}, Shot(std::string("0"))));
    bus->Send(std::make_shared<GRVN::Game::GameModes::ChasingMoney::Guards::Events::GuardDiedEvent>(
        engine::TransformRef(), Shot(std::string("0"))));
    bus->Send(std::make_shared<GRVN::Game::GameModes::ChasingMoney::Guards::Events::GuardDiedEvent>(
        engine::TransformRef(), Shot(std::string("guard_1"))));

    const auto& stats = controller->Model()->playerMatchStats;
    // Of the two bots only "2" was shot by "0".
    EXPECT_EQ(stats.killedPlayers, 1);
    // The one counted is police_1, shot before the match started; police_2 fell to player "2".
    EXPECT_EQ(stats.killedPolice, 1);
    EXPECT_EQ(stats.killedCivilians, 1);
    // Carriers and guards share this counter: one of each was shot by "0", and the guard shot by
    // guard_1 is left out.
    EXPECT_EQ(stats.killedOthers, 2);
}

TEST_F(ChasingMoneyControllerTest, TheBattleLogHasTeamKillsOnlyWhileTheMatchRuns) {
    // Respawn must be on: without it the local player's death further down would close the match
    // and the later kills would not be logged.
    SetUpMatch(2, 2, true);
    controller->Initialize();
    BotDies("2", std::string("0"));
    EXPECT_TRUE(hud->battleLog.empty());

    bus->Send(GRVN::Game::Scene::Events::GameMatchReadyEvent{});
    BotDies("2", std::string("0"));
    MainPlayerDies(std::string("3"));
    // A teammate's kill is logged too.
    BotDies("1", std::string("0"));
    // The three deaths from here on have no team player as the shooter, so the log stays at the
    // three rows before them.
    BotDies("3", std::string("police_4"));
    BotDies("3", std::nullopt);
    BotDies("3", std::string(""));
    ASSERT_EQ(hud->battleLog.size(), 3u);
    const auto& own = hud->battleLog[0];
    EXPECT_EQ(own.shooter, "YOU");
    EXPECT_EQ(own.died, "PLAYER 2");
    // The local player's kill gets the background of its own (0.2), and both names keep the
    // regular text colour (0.3).
    EXPECT_EQ(own.background, glm::vec4(0.2f));
    EXPECT_EQ(own.shooterColor, glm::vec4(0.3f));
    EXPECT_EQ(own.diedColor, glm::vec4(0.3f));
    const auto& mine = hud->battleLog[1];
    EXPECT_EQ(mine.shooter, "PLAYER 3");
    EXPECT_EQ(mine.died, "YOU");
    // Here the local player is the victim: the background is the regular one (0.1), and only the
    // victim's name changes colour, to 0.4.
    EXPECT_EQ(mine.background, glm::vec4(0.1f));
    EXPECT_EQ(mine.shooterColor, glm::vec4(0.3f));
    EXPECT_EQ(mine.diedColor, glm::vec4(0.4f));
    EXPECT_EQ(hud->battleLog[2].died, "PLAYER 1");

    utc->Advance(61.0);
    controller->Tick();
    // The kill comes after the clock has closed the match, so no fourth row is added.
    BotDies("2", std::string("0"));
    EXPECT_EQ(hud->battleLog.size(), 3u);
}

// The results are fixed when the match closes, while the model goes on counting: one kill before
// the close and one during the slow-down leave 2 in the model but 1 in both the popup and the
// completed event.
TEST_F(ChasingMoneyControllerTest, KillsDuringTheSlowDownChangeNoResultSent) {
    SetUpMatch(2, 1, true);
    Start();
    bus->Send(PoliceDied("police_1", std::string("0")));
    utc->Advance(61.0);
    controller->Tick();
    bus->Send(PoliceDied("police_2", std::string("0")));
    EXPECT_EQ(controller->Model()->playerMatchStats.killedPolice, 2);
    timeControl->Finish();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(Results().playerMatchStats.killedPolice, 1);
    EXPECT_EQ(completed.at(0).playerMatchStats.killedPolice, 1);
}

// A scene that goes during the slow-down asks for no popup when it ends.
TEST_F(ChasingMoneyControllerTest, DisposalDuringTheSlowDownDropsThePopupAndTheListeners) {
    SetUpMatch(2, 1, true);
    Start();
    utc->Advance(61.0);
    controller->Tick();
    controller->Dispose();
    // Shows that disposal leaves the slow-down waiting. Without this check the missing popup below
    // could simply mean that none had been asked for.
    ASSERT_TRUE(timeControl->pending);
    timeControl->Finish();
    EXPECT_TRUE(popups.empty());
    // Disposal clears the points but leaves the model readable.
    EXPECT_TRUE(controller->Model()->PlayerPoints.empty());
    // The local player is the shooter, so this kill would be counted if the controller were still
    // listening on the bus.
    BotDies("1", std::string("0"));
    EXPECT_EQ(controller->Model()->playerMatchStats.killedPlayers, 0);
}

}  // namespace
