#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game/Characters/BotPlayer/BotPlayerDiedEvent.h"
#include "Game/Characters/Data/ShooterInformation.h"
#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/GameModes/TeamDeathMatch/TeamDeathMatchController.h"
#include "Game/Scene/Events/GameMatchReadyEvent.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Game/UI/HUD/TeamMatch/ITeamDeathMatchHUD.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsData.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopup.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopupTemplate.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/GameModes/Common/Events/CloseMatchEvent.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/GameModes/TeamDeathMatch/ITeamDeathMatchConfigService.h"
#include "Services/TimeService/LocalTimeService.h"
#include "engine/core/SimulatedClock.h"
#include "engine/core/Time.h"
#include "src/Game/UI/Modals/Popups/MatchPopupsWorld.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Tests {
namespace {

using Game::Characters::BotPlayer::BotPlayerDiedEvent;
using Game::Characters::Data::CharacterType;
using Game::Characters::Data::ShooterInformation;
using Game::Characters::Main::Events::MainCharacterDiedEvent;
using Game::GameModes::TeamDeathMatch::TeamDeathMatchController;
using Game::GameModes::TeamDeathMatch::TeamDeathMatchModel;
using Game::UI::HUD::TeamMatch::TeamValues;
using Game::UI::Modals::Popups::Data::PopupType;
using Game::UI::Modals::Popups::Events::ShowPopupEvent;
using Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsData;
using Services::GameModes::Common::CloseMatchReason;
using Services::GameModes::Common::Events::CloseMatchEvent;
using Services::GameModes::TeamDeathMatch::Data::MatchInfo;
using Ints = std::vector<int32_t>;
using Strings = std::vector<std::string>;

// Four different values, so that a colour used in the wrong place shows up in the battle log
// comparison.
constexpr glm::vec4 REGULAR{0.1f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 MAIN_KILLS{0.2f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 TEXT{0.3f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec4 MAIN_DIED{0.4f, 0.4f, 0.4f, 1.0f};

// Hands out the match that Start has written into it. The controller gets this object by shared
// pointer, so the fields have to be filled before it is built and initialized.
class FixedMatch final : public Services::GameModes::TeamDeathMatch::ITeamDeathMatchConfigService {
public:
    const MatchesById& Matches() const override { return matches; }
    MatchInfo CurrentMatch() const override { return match; }
    MatchesById matches;
    MatchInfo match;
};

// Holds the same membership twice, by team and by player. Nothing here keeps the two maps in step,
// so whoever fills one must fill the other, as Start does.
class KnownTeams final : public Services::GameModes::Common::ITeamGameModePlayersService {
public:
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return byTeam; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return teams; }
    TeamPlayerIdsMap byTeam;
    std::unordered_map<std::string, int32_t> teams;
};

// Its joystick and HUD pointers are null because nothing sets them, so it serves code that does no
// more than show or hide the HUD.
class ShownGameHUD final : public Game::UI::HUD::IGameHUD {
public:
    const std::shared_ptr<Game::UI::HUD::MovementJoystick>& MovementJoystick() const override { return movement; }
    const std::shared_ptr<Game::UI::HUD::QuorvelAimingJoystick>& QuorvelAimingJoystick() const override {
        return quorvel;
    }
    const std::shared_ptr<Game::UI::HUD::StormglintAimingJoystick>& StormglintAimingJoystick() const override {
        return stormglint;
    }
    const std::shared_ptr<Game::UI::HUD::IDamageHUD>& DamageHUD() const override { return damage; }
    const std::shared_ptr<Game::UI::HUD::IAutoShootHUD>& AutoShootHUD() const override { return autoShoot; }
    void Setup(std::shared_ptr<Services::Weapons::IWeaponService>,
               std::shared_ptr<Game::Characters::Animations::Dodge::ICharacterDodgeService>,
               std::shared_ptr<Game::Characters::Attacks::Grenades::ICharacterGrenadeService>) override {}
    void Show(bool show) override { shown = show; }

    // Empty until Show is first called, which tells a HUD that was never touched from one that was
    // told to hide.
    std::optional<bool> shown;

private:
    std::shared_ptr<Game::UI::HUD::MovementJoystick> movement;
    std::shared_ptr<Game::UI::HUD::QuorvelAimingJoystick> quorvel;
    std::shared_ptr<Game::UI::HUD::StormglintAimingJoystick> stormglint;
    std::shared_ptr<Game::UI::HUD::IDamageHUD> damage;
    std::shared_ptr<Game::UI::HUD::IAutoShootHUD> autoShoot;
};

// The deathmatch HUD as what it was last told, plus every battle log entry.
class RecordingHUD final : public Game::UI::HUD::TeamMatch::ITeamDeathMatchHUD {
public:
    // The field order matters: AddBattleLog fills an entry by position from its arguments.
    struct Entry {
        std::string shooter;
        std::string died;
        glm::vec4 background;
        glm::vec4 shooterText;
        glm::vec4 diedText;
    };

    // Keeps each call instead of the last one, because the clock test counts how often the text
    // was refreshed.
    void SetSecondsLeft(float secondsLeft) override { countdown.push_back(secondsLeft); }
    void UpdateTeamPoints(const TeamValues& teamPoints) override { points = teamPoints; }
    void UpdateTeamRank(const TeamValues& teamRank) override { ranks = teamRank; }
    void ConfigureBattleLog(float secondsItemLifeTime) override { battleLogLifeTime = secondsItemLifeTime; }
    void AddBattleLog(const std::string& shooterPlayerName, const std::string& diedPlayerName,
                      const glm::vec4& backgroundColor, const glm::vec4& shoterPlayerNameTextColor,
                      const glm::vec4& diedPlayerNameTextColor) override {
        log.push_back(
            {shooterPlayerName, diedPlayerName, backgroundColor, shoterPlayerNameTextColor, diedPlayerNameTextColor});
    }
    void Show(bool show) override { shown = show; }
    void SetPointsGoal(int32_t pointGoals) override { goal = pointGoals; }

    std::vector<float> countdown;
    TeamValues points;
    TeamValues ranks;
    std::optional<float> battleLogLifeTime;
    std::vector<Entry> log;
    std::optional<bool> shown;
    std::optional<int32_t> goal;
};

// Writes the orders down by name in the order they arrive, so that a test can compare the whole
// sequence. The money amounts are dropped.
class RecordingStreet final : public Game::Characters::NPC::Spawner::IBotsBehaviourService {
public:
    void RestoreWalkingAnimations() override { orders.emplace_back("walk"); }
    void ListenProjectiles(bool listen) override { orders.emplace_back(listen ? "hear" : "deaf"); }
    void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t, int32_t) override { orders.emplace_back("civilian money"); }
    void SetPoliceMoneyAmountToSpawnOnDeath(int32_t, int32_t) override { orders.emplace_back("police money"); }
    Strings orders;
};

// An absent id and an empty one are different inputs here: std::nullopt means no shooter id at
// all, "" an id without characters. The other shot values are fixed, as these tests don't look at
// them.
ShooterInformation Shot(std::optional<std::string> shooterId, CharacterType kind = CharacterType::Player) {
    return ShooterInformation(kind, std::move(shooterId), glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, 10.0f, 50, {}, false, 1);
}

// Drops the team ids and keeps the iteration order. The expected lists are written by team, so {2,
// 0, 1} reads as rank 2 for team 0, rank 0 for team 1 and rank 1 for team 2.
Ints Values(const TeamValues& values) {
    Ints out;
    for (const auto& [teamId, value] : values) {
        out.push_back(value);
    }
    return out;
}

// A deathmatch of `teams` teams of two (ids "0", "1" in team 0, "2", "3" in team 1, ...), on
// a simulated clock of 1/8 s frames whose UTC time and frame time the controller reads.
class TeamDeathMatchControllerTest : public ::testing::Test {
protected:
    // Exact in binary, so the match time adds up to whole seconds.
    static constexpr double FRAME_SECONDS = 0.125;

    // Needs a fresh KnownTeams: byTeam is appended to, so a second Start on the same object would
    // list the players twice. The default goal of 99 is out of reach of the kills played here, so
    // a match closes early just where a test lowers it.
    void Start(int32_t teams = 2, int32_t pointsGoal = 99, float matchSeconds = 180.0f) {
        matchService->match.MatchSeconds = matchSeconds;
        matchService->match.PointsGoal = pointsGoal;
        matchService->match.NumberOfTeams = teams;
        matchService->match.NumberOfMembersPerTeam = 2;
        // Integer division pairs the ids up: 0 and 1 give team 0, 2 and 3 give team 1, and 5 gives
        // team 2.
        for (int32_t id = 0; id < teams * 2; ++id) {
            players->teams[std::to_string(id)] = id / 2;
            players->byTeam[id / 2].push_back(std::to_string(id));
        }
        Game::UI::HUD::TeamMatch::BattleLogColorSettings colors;
        colors.SetBackgroundRegularColor(REGULAR);
        colors.SetBackgroundMainPlayerKillsColor(MAIN_KILLS);
        colors.SetTextColor(TEXT);
        colors.SetTextMainPlayerDiedColor(MAIN_DIED);
        // The HUD is passed through a weak pointer, so the fixture's own shared pointer has to
        // keep it alive. The time service and the frame time both come from the one simulated
        // clock.
        controller = std::make_shared<TeamDeathMatchController>(
            bus, matchService, players, std::make_shared<Services::TimeService::LocalTimeService>(clock), gameHUD,
            engine::Ref<Game::UI::HUD::TeamMatch::ITeamDeathMatchHUD>(
                std::weak_ptr<Game::UI::HUD::TeamMatch::ITeamDeathMatchHUD>(hud)),
            street, config.Config(), time, colors);
        // The recording listeners go on before Initialize, so nothing the controller sends from
        // then on is missed. They capture the fixture and write into its vectors.
        bus->AddListener<CloseMatchEvent>(QModules::EventsManager::IEventBus::Callback<CloseMatchEvent>(
            [this](const CloseMatchEvent& closed) { closes.push_back(closed); }));
        bus->AddListener<ShowPopupEvent>(QModules::EventsManager::IEventBus::Callback<ShowPopupEvent>(
            [this](const ShowPopupEvent& shown) { popups.push_back(shown); }));
        controller->Initialize();
    }

    void Ready() { bus->Send(Game::Scene::Events::GameMatchReadyEvent{}); }

    // One frame: the clock moves on, then the controller ticks.
    void Frames(int32_t count) {
        // The order matters: the clock advances, the frame time picks it up, and then the
        // controller ticks, so each tick sees the new time.
        for (int32_t i = 0; i < count; ++i) {
            clock->AdvanceFrame();
            time->BeginFrame();
            controller->Tick();
        }
    }

    // The shooter counts as a Player whether the id is the local player's or a bot's, since Shot
    // defaults to that kind.
    void Kill(const std::string& shooter, const std::string& died) { Die(died, Shot(shooter)); }

    void Die(const std::string& died, const ShooterInformation& shot) {
        // Player "0" is the local player, whose death is a different event from a bot's. Any other
        // id, even one outside the teams, is reported as a bot's death.
        if (died == "0") {
            MainCharacterDiedEvent event;
            event.characterId = "0";
            event.shooterInformation = shot;
            bus->Send(event);
        } else {
            BotPlayerDiedEvent event;
            event.characterId = died;
            event.shooterInformation = shot;
            bus->Send(event);
        }
    }

    // A new match from scratch, for tables that play one match per case.
    void Restart(int32_t teams, int32_t pointsGoal = 99, float matchSeconds = 180.0f) {
        // The old controller goes first, while the bus it listens on is still the fixture's. The
        // match service is kept because Start overwrites its values, and the clock runs on, so a
        // later match doesn't start at time zero.
        controller.reset();
        // A new bus also leaves the recording listeners of the previous match behind; on the old
        // one, Start would add a second pair and record each event twice.
        bus = std::make_shared<QModules::EventsManager::EventBus>();
        players = std::make_shared<KnownTeams>();
        gameHUD = std::make_shared<ShownGameHUD>();
        hud = std::make_shared<RecordingHUD>();
        street = std::make_shared<RecordingStreet>();
        closes.clear();
        popups.clear();
        Start(teams, pointsGoal, matchSeconds);
    }

    Strings PopupTypes() const {
        Strings types;
        for (const ShowPopupEvent& popup : popups) {
            // Types that these tests don't expect become "other", so an unexpected popup still
            // makes a list comparison fail.
            types.emplace_back(popup.popupType == PopupType::TimerRespawn       ? "respawn"
                               : popup.popupType == PopupType::TeamMatchResults ? "results"
                                                                                : "other");
        }
        return types;
    }

    // Looks for the first results popup, since respawn popups may come before it. Null means that
    // there was none or that its metadata is of another type.
    std::shared_ptr<const TeamMatchResultsData> Results() const {
        for (const ShowPopupEvent& popup : popups) {
            if (popup.popupType == PopupType::TeamMatchResults) {
                return std::dynamic_pointer_cast<const TeamMatchResultsData>(popup.metadata);
            }
        }
        return nullptr;
    }

    // The clock must stay declared before the time, which is built from it; members are
    // initialized in order of declaration.
    std::shared_ptr<engine::SimulatedClock> clock = std::make_shared<engine::SimulatedClock>(FRAME_SECONDS);
    std::shared_ptr<engine::Time> time = std::make_shared<engine::Time>(*clock);
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<FixedMatch> matchService = std::make_shared<FixedMatch>();
    std::shared_ptr<KnownTeams> players = std::make_shared<KnownTeams>();
    std::shared_ptr<ShownGameHUD> gameHUD = std::make_shared<ShownGameHUD>();
    std::shared_ptr<RecordingHUD> hud = std::make_shared<RecordingHUD>();
    std::shared_ptr<RecordingStreet> street = std::make_shared<RecordingStreet>();
    // The lifetime is changed in the data before the config is loaded from it.
    // InitializeShowsTheStartingMatchAndConfiguresTheBattleLog expects this 4 on the HUD.
    LoadedConfig config{[] {
        auto data = MinimalConfigData();
        data.settings["main"].battleLogItemSecondsLifeTime = 4.0f;
        return data;
    }()};
    std::shared_ptr<TeamDeathMatchController> controller;
    std::vector<CloseMatchEvent> closes;
    std::vector<ShowPopupEvent> popups;
};

TEST(TeamDeathMatchModelTest, RanksAreDistinctWithTiesInTeamOrderAndWinnersAreEveryTeamAtTheTop) {
    struct Case {
        Ints points;
        Ints ranks;
        Ints winners;
    };
    // Rank 0 is the top. With points 2, 5, 5, teams 1 and 2 tie: they take ranks 0 and 1 in team
    // order, team 0 gets rank 2, and both tied teams win. With no points at all, all three teams
    // win.
    for (const Case& c : {Case{{2, 5, 5}, {2, 0, 1}, {1, 2}}, Case{{3, 1, 3}, {0, 2, 1}, {0, 2}},
                          Case{{0, 0, 0}, {0, 1, 2}, {0, 1, 2}}, Case{{0, 4, 1}, {2, 0, 1}, {1}}}) {
        TeamDeathMatchModel model;
        for (int32_t team = 0; team < static_cast<int32_t>(c.points.size()); ++team) {
            model.AddTeam(team);
            // One player per team earns all its points, so team and player totals are the same
            // here and only the ranking is under test.
            model.AddPoints("p" + std::to_string(team), team, c.points[static_cast<std::size_t>(team)]);
        }
        model.UpdateTeamsRank();
        EXPECT_EQ(Values(model.TeamRank()), c.ranks) << ::testing::PrintToString(c.points);
        EXPECT_EQ(model.GetWinnerTeamIds(), c.winners) << ::testing::PrintToString(c.points);
    }
}

TEST_F(TeamDeathMatchControllerTest, InitializeShowsTheStartingMatchAndConfiguresTheBattleLog) {
    Start(3, 7, 120.0f);
    EXPECT_EQ(hud->battleLogLifeTime, 4.0f);
    EXPECT_EQ(hud->countdown, std::vector<float>{120.0f});
    EXPECT_EQ(hud->goal, 7);
    EXPECT_EQ(Values(hud->points), (Ints{0, 0, 0}));
    // Three teams of two: the six players have their entries before anyone has scored.
    EXPECT_EQ(controller->Model().PlayerPoints().size(), 6u);
    EXPECT_EQ(Values(controller->Model().TeamRank()), (Ints{0, 1, 2}));
    // Waiting: nothing is shown and nothing is counted until the match is ready.
    EXPECT_FALSE(hud->shown.has_value());
    // In a running match the death of "0" would score for team 1 and bring up the respawn popup,
    // so the empty lists show that it was ignored.
    Kill("2", "0");
    EXPECT_TRUE(hud->log.empty());
    EXPECT_TRUE(popups.empty());
    Ready();
    EXPECT_EQ(hud->shown, true);
    EXPECT_EQ(gameHUD->shown, true);
    EXPECT_TRUE(controller->IsMatchActive());
}

// Teams of two: "0" and "1" in team 0, "2" and "3" in team 1, "4" and "5" in team 2.
TEST_F(TeamDeathMatchControllerTest, KillsScoreTeamAndPlayerEachFlooredOnItsOwnAndRankTheTeams) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> kills;  // shooter, victim
        Ints teamPoints;
        Ints playerPoints;  // "0" to "5"
        Ints ranks;
    };
    // In the floor case "0" kills "2", which puts team 0 and player "0" at 1. Then "1" kills
    // itself: the team drops to 0, player "1" stays at 0, and "0" keeps its point. In
    // ATeamKillAfterScoring team 2 climbs to 2, then "4" kills "5" and takes both the team and
    // itself down by one, leaving the team at 1 and "4" at 0.
    const std::vector<Case> cases = {
        {"AnEnemyKill", {{"0", "2"}}, {1, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 1, 2}},
        {"ATeamKillAtZero", {{"1", "0"}}, {0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 2}},
        {"TheTeamFloorsWhileThePlayerKeepsItsPoint",
         {{"0", "2"}, {"1", "1"}},
         {0, 0, 0},
         {1, 0, 0, 0, 0, 0},
         {0, 1, 2}},
        {"AnOwnGrenadeCostsThePointEarned", {{"2", "0"}, {"2", "2"}}, {0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 1, 2}},
        {"ATeamKillAfterScoring", {{"4", "0"}, {"5", "2"}, {"4", "5"}}, {0, 0, 1}, {0, 0, 0, 0, 0, 1}, {1, 2, 0}},
        {"TiedTeamsTakeConsecutiveRanksInTeamOrder",
         {{"2", "0"}, {"4", "1"}},
         {0, 1, 1},
         {0, 0, 1, 0, 1, 0},
         {2, 0, 1}},
        {"TheLeaderComesFirst", {{"4", "0"}, {"4", "1"}, {"2", "5"}}, {0, 1, 2}, {0, 0, 1, 0, 2, 0}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The goal stays at 99, so no case can close the match before its last kill is counted.
        Restart(3);
        Ready();
        for (const auto& [shooter, died] : c.kills) {
            Kill(shooter, died);
        }
        const TeamDeathMatchModel& model = controller->Model();
        EXPECT_EQ(Values(model.TeamPoints()), c.teamPoints);
        Ints playerPoints;
        // The expected values are listed from "0" to "5", so the comparison depends on the players
        // being iterated in that order.
        for (const auto& [id, points] : model.PlayerPoints()) {
            playerPoints.push_back(points);
        }
        EXPECT_EQ(playerPoints, c.playerPoints);
        EXPECT_EQ(Values(model.TeamRank()), c.ranks);
        // The HUD is told after every counted kill, and every counted kill has its entry.
        EXPECT_EQ(Values(hud->points), c.teamPoints);
        EXPECT_EQ(Values(hud->ranks), c.ranks);
        // Team kills and own kills are logged too, even where the floor leaves the points
        // unchanged.
        EXPECT_EQ(hud->log.size(), c.kills.size());
        EXPECT_TRUE(closes.empty());
    }
}

TEST_F(TeamDeathMatchControllerTest, BattleLogNamesThePlayersAndColoursTheLocalPlayersKillsAndDeath) {
    Start();
    Ready();
    // The local player first kills, then dies, and then two bots of the same team meet, which
    // covers both special colours and the plain case.
    Kill("0", "2");
    Kill("3", "0");
    Kill("2", "3");
    // Stops here on a wrong count, as the checks below index the log directly.
    ASSERT_EQ(hud->log.size(), 3u);
    const auto expect = [](const RecordingHUD::Entry& entry, const char* shooter, const char* died,
                           const glm::vec4& background, const glm::vec4& diedText) {
        EXPECT_EQ(entry.shooter, shooter);
        EXPECT_EQ(entry.died, died);
        EXPECT_EQ(entry.background, background) << shooter;
        EXPECT_EQ(entry.shooterText, TEXT) << shooter;
        EXPECT_EQ(entry.diedText, diedText) << shooter;
    };
    expect(hud->log[0], "YOU", "PLAYER 2", MAIN_KILLS, TEXT);
    // The local player's death recolours the victim's name alone; the background stays regular,
    // and the shooter's name has the same text colour in all three entries.
    expect(hud->log[1], "PLAYER 3", "YOU", REGULAR, MAIN_DIED);
    expect(hud->log[2], "PLAYER 2", "PLAYER 3", REGULAR, TEXT);
}

TEST_F(TeamDeathMatchControllerTest, DeathsOutsideTheTeamsCountNothing) {
    // With a goal of 1, a single point given by mistake would also close the match, so the empty
    // close list backs up the score check.
    Start(2, 1);
    Ready();
    // The first four have a real victim but no shooter from the teams, the last a real shooter but
    // a victim from outside. A death needs both in the teams to count.
    const std::vector<std::pair<std::string, ShooterInformation>> deaths = {
        {"1", Shot(std::nullopt, CharacterType::Unknown)},  // a vehicle
        {"1", Shot("", CharacterType::Unknown)},           {"1", Shot("Police_3", CharacterType::Police)},
        {"1", Shot("Guard_1", CharacterType::Guard)},      {"Civilian_4", Shot("2")},  // not a player of the match
    };
    for (const auto& [died, shot] : deaths) {
        Die(died, shot);
    }
    // The local player run over: the respawn popup, and still no point.
    Die("0", Shot(std::nullopt, CharacterType::Unknown));
    EXPECT_EQ(Values(controller->Model().TeamPoints()), (Ints{0, 0}));
    EXPECT_TRUE(hud->log.empty());
    EXPECT_TRUE(closes.empty());
    // Player "1" died several times before this, so the single popup also shows that a bot's death
    // brings none.
    EXPECT_EQ(PopupTypes(), Strings{"respawn"});
    EXPECT_TRUE(popups[0].metadata == nullptr);
    EXPECT_FALSE(popups[0].showBackground);
}

TEST_F(TeamDeathMatchControllerTest, ClosesOnceWithTheWinnersAndHandsTheStandingsToTheResultsPopup) {
    struct Case {
        const char* name;
        int32_t pointsGoal;
        std::vector<std::pair<std::string, std::string>> kills;
        bool runOutOfTime;
        CloseMatchReason reason;
        Ints teamPoints;
        Ints ranks;
        Ints winners;
    };
    // In TheGoalReached team 1's third kill meets the goal of 3 and closes the match without a
    // tick. In TimeUpAtATie both teams stand at 2 when the time runs out, so both win, while the
    // ranks still differ as 0 and 1.
    const std::vector<Case> cases = {
        {"TheGoalReached",
         3,
         {{"2", "0"}, {"3", "1"}, {"2", "0"}},
         false,
         CloseMatchReason::PointsGoal,
         {0, 3},
         {1, 0},
         {1}},
        {"TimeUpAtATie",
         99,
         {{"0", "2"}, {"1", "3"}, {"2", "0"}, {"3", "1"}},
         true,
         CloseMatchReason::Countdown,
         {2, 2},
         {0, 1},
         {0, 1}},
        {"TimeUpWithoutAKill", 99, {}, true, CloseMatchReason::Countdown, {0, 0}, {0, 1}, {0, 1}},
        // A goal of 0 or less is reached by the first counted death, whatever its sign.
        {"ZeroGoalAndATeamKill", 0, {{"1", "0"}}, false, CloseMatchReason::PointsGoal, {0, 0}, {0, 1}, {0, 1}},
        {"NegativeGoalAndAnEnemyKill", -2, {{"2", "1"}}, false, CloseMatchReason::PointsGoal, {0, 1}, {1, 0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(2, c.pointsGoal, 30.0f);
        Ready();
        for (const auto& [shooter, died] : c.kills) {
            Kill(shooter, died);
        }
        if (c.runOutOfTime) {
            // The kills alone must not have closed the match, otherwise the countdown reason would
            // not be tested.
            EXPECT_TRUE(closes.empty());
            // 30 seconds at 8 frames a second; the last of these frames uses up the match time
            // exactly.
            Frames(30 * 8);
        }
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0].closeMatchReason, c.reason);
        EXPECT_EQ(closes[0].winnerTeamIds, c.winners);
        EXPECT_FALSE(controller->IsMatchActive());
        EXPECT_EQ(hud->shown, false);
        EXPECT_EQ(gameHUD->shown, false);
        // Comparing the whole list also shows that the street got no orders before the close and
        // that these two came once, in this order.
        EXPECT_EQ(street->orders, (Strings{"deaf", "walk"}));

        const std::shared_ptr<const TeamMatchResultsData> results = Results();
        ASSERT_NE(results, nullptr);
        // The results popup has to be the last one; where the local player died, respawn popups
        // were recorded before it.
        EXPECT_FALSE(popups.back().showBackground);
        EXPECT_EQ(results->closeMatchReason, c.reason);
        EXPECT_EQ(results->playerTeamId, 0);
        // The popup gets the rank of the local player's team, which is team 0: at 0 to 3 in the
        // first case that is rank 1.
        EXPECT_EQ(results->teamRankIndex, c.ranks[0]);
        EXPECT_EQ(Values(results->teamPoints), c.teamPoints);
        EXPECT_EQ(Values(results->teamRank), c.ranks);
        EXPECT_EQ(results->winnerTeamIds, c.winners);
        EXPECT_EQ(results->pointsGoal, c.pointsGoal);

        // Closed for good: later deaths, the same frame or after, and later ticks change nothing.
        const int64_t ended = controller->Model().TicksMatchEnded();
        // Counted here because the respawn popups of the kills above differ from case to case.
        const std::size_t shownPopups = popups.size();
        Kill("2", "0");
        Kill("0", "3");
        // A second ready signal must not start the closed match again.
        Ready();
        Frames(20);
        EXPECT_EQ(Values(controller->Model().TeamPoints()), c.teamPoints);
        EXPECT_EQ(controller->Model().TicksMatchEnded(), ended);
        EXPECT_EQ(closes.size(), 1u);
        EXPECT_EQ(popups.size(), shownPopups) << "no respawn popup after the close";
        EXPECT_FALSE(controller->IsMatchActive());
    }
}

TEST_F(TeamDeathMatchControllerTest, AKillReachingTheGoalInsideADeliveryClosesBeforeTheNextDeathIsCounted) {
    Start(2, 1);
    Ready();
    // A bot that dies of the closing kill's aftermath reports its death from inside the close.
    bus->AddListener<CloseMatchEvent>(QModules::EventsManager::IEventBus::Callback<CloseMatchEvent>(
        [this](const CloseMatchEvent&) { Kill("3", "1"); }));
    // The kill makes it 1 to 0 and reaches the goal. The close event goes out while this death is
    // still being handled, and the listener above reports the next death within it. That enemy
    // kill would give team 1 a point and a log entry if the match still counted as active.
    Kill("0", "2");
    EXPECT_EQ(Values(controller->Model().TeamPoints()), (Ints{1, 0}));
    EXPECT_EQ(hud->log.size(), 1u);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(TeamDeathMatchControllerTest, TheClockRunsOnUtcTimeFromTheReadySignalAndPausingDoesNotStopIt) {
    Start(2, 99, 10.0f);
    // Waiting: the clock does not run.
    Frames(30);
    // 30 frames are 3.75 seconds, and none of them is taken off the 10 before the ready signal.
    EXPECT_EQ(controller->Model().SecondsLeft(), 10.0f);
    Ready();
    Frames(4 * 8);
    EXPECT_EQ(controller->Model().SecondsLeft(), 6.0f);
    // The countdown text follows about twice a second (every sixth frame here), not every frame.
    EXPECT_EQ(hud->countdown.size(), 1u + 5u);
    // Six frames of 0.125 seconds make 0.75, the furthest the text may lag behind the model
    // between two refreshes.
    EXPECT_NEAR(hud->countdown.back(), controller->Model().SecondsLeft(), 0.75f);

    // Paused: no scaled time passes, so the text stays, yet the match time runs and ends it.
    time->SetTimeScale(0.0f);
    const std::size_t refreshes = hud->countdown.size();
    // 6 seconds are left, which is 48 frames. Stopping one short leaves exactly one frame of 0.125
    // seconds on the clock.
    Frames(6 * 8 - 1);
    EXPECT_TRUE(controller->IsMatchActive());
    EXPECT_EQ(controller->Model().SecondsLeft(), 0.125f);
    EXPECT_EQ(hud->countdown.size(), refreshes);
    Frames(1);
    EXPECT_FALSE(controller->IsMatchActive());
    EXPECT_EQ(controller->Model().SecondsLeft(), 0.0f);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].closeMatchReason, CloseMatchReason::Countdown);
    // The match took its full 10 seconds of UTC time, the paused part included.
    EXPECT_EQ(controller->Model().TicksMatchEnded() - controller->Model().TicksMatchStarted(),
              10 * engine::DateTime::TICKS_PER_SECOND);
}

TEST_F(TeamDeathMatchControllerTest, ListensFromInitializeUntilDisposeOrDestruction) {
    Start();
    // Initialize has already attached the listeners, so this is a second attach on top of the
    // first.
    controller->ManageListeners(true);
    Ready();
    Kill("2", "0");
    // One listener each, despite the second attach: one popup, one point.
    EXPECT_EQ(PopupTypes(), Strings{"respawn"});
    EXPECT_EQ(Values(controller->Model().TeamPoints()), (Ints{0, 1}));

    // Dispose clears the model as well as the listeners, so the kill that follows can be seen in
    // the popup count alone.
    controller->Dispose();
    EXPECT_TRUE(controller->Model().TeamPoints().empty());
    Kill("2", "0");
    EXPECT_EQ(popups.size(), 1u);
    // Attached once more, so that this time the destructor has to detach. A listener left on the
    // bus would be called for a controller that no longer exists.
    controller->ManageListeners(true);
    controller.reset();
    Kill("2", "0");
    EXPECT_EQ(popups.size(), 1u);
}

// The results popup keeps its own copy of what the controller handed it: it still shows the
// standings once the controller and its model are gone.
TEST_F(TeamDeathMatchControllerTest, TheResultsReachThePopupAndOutliveTheController) {
    MatchPopupsWorld popupWorld;
    // The template has to be registered before Make can build the popup by its name.
    Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopupTemplate::Register(
        popupWorld.world.App().Templates());
    auto popup = popupWorld.Make<Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopup>(
        Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopupTemplate::NAME);
    ASSERT_TRUE(popup);

    Start(2, 2);
    Ready();
    Kill("0", "2");
    Kill("1", "3");
    // The local player never dies here, so the results popup is the only one and sits at index 0.
    ASSERT_EQ(popups.size(), 1u);
    popup->Setup(popups[0].metadata);
    // The recorded event shares ownership of the metadata. Dropping it along with the controller
    // makes sure that the popup isn't reading data the fixture keeps alive.
    popups.clear();
    controller->Dispose();
    controller.reset();

    const TeamMatchResultsData& shown = popup->Results();
    EXPECT_EQ(shown.closeMatchReason, CloseMatchReason::PointsGoal);
    EXPECT_EQ(shown.playerTeamId, 0);
    EXPECT_EQ(shown.teamRankIndex, 0);
    EXPECT_EQ(Values(shown.teamPoints), (Ints{2, 0}));
    EXPECT_EQ(Values(shown.teamRank), (Ints{0, 1}));
    EXPECT_EQ(shown.winnerTeamIds, Ints{0});
    EXPECT_EQ(shown.pointsGoal, 2);
    // The local player's team 0 is the only winner at 2 to 0, so the popup has to take its winning
    // look.
    EXPECT_EQ(popup->LookState(), Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopup::WIN_STATE);
}

}  // namespace
}  // namespace GRVN::Tests
