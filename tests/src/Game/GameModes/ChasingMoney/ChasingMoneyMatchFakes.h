/*
 * Lets a test run match logic without real services: calls into the fakes end up as text lines in
 * one journal, as stored arguments, or nowhere. A test makes one Shared first and hands it by
 * reference to the recording fakes, which keep that reference, so the Shared must outlive them.
 * The config, team and clock fakes take no Shared; they only answer from values the test sets.
 * Input goes in through public members such as match, players and ticks, and results are read back
 * from the journal and the last-value fields. Time and the slow-down callback move only when the
 * test moves them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/Scene/IPlayersProviderService.h"
#include "Game/UI/HUD/IChasingMoneyHUD.h"
#include "Game/UI/HUD/IGameHUD.h"
#include "Services/GameModes/ChasingMoney/IChasingMoneyConfigService.h"
#include "Services/GameModes/Common/CloseMatchReason.h"
#include "Services/GameModes/Common/ICarrierBotSpawner.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "Services/MetaProgress/IMetaProgressService.h"
#include "Services/TimeService/ITimeControlService.h"
#include "Services/TimeService/ITimeService.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"

// Recording stand-ins for what the money-chase controller drives.
namespace GRVN::Tests::ChasingMoneyFakes {

namespace Data = GRVN::Services::GameModes::ChasingMoney::Data;
using Journal = std::vector<std::string>;
using TeamValues = GRVN::Game::UI::HUD::TeamMatch::TeamValues;
using GRVN::Services::GameModes::Common::CloseMatchReason;

// Every fake writes what it was asked into one journal, so the order across services shows.
struct Shared {
    // Lines stand in call order and nothing here removes any, so a test that cares about one phase
    // has to clear the journal itself or look past the earlier lines.
    Journal journal;
    // Taking the line by value lets the temporaries built by callers be moved into the journal
    // rather than copied.
    void Note(std::string line) { journal.push_back(std::move(line)); }
};

// Comma-separated text without spaces: {3, 0, 7} gives "3,0,7" and an empty vector gives "".
inline std::string Join(const std::vector<int32_t>& values) {
    std::string text;
    for (const int32_t value : values) {
        // The whole right side is built before the append, so text is empty only for the first
        // value, and no leading comma appears.
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

// Only the three named reasons are told apart; any other value reads as "other", so two different
// unnamed reasons look the same in a comparison.
inline std::string ReasonName(CloseMatchReason reason) {
    switch (reason) {
        case CloseMatchReason::Countdown:
            return "Countdown";
        case CloseMatchReason::Death:
            return "Death";
        case CloseMatchReason::OneTeamLeft:
            return "OneTeamLeft";
        default:
            return "other";
    }
}

class FakeConfig final : public GRVN::Services::GameModes::ChasingMoney::IChasingMoneyConfigService {
public:
    const MatchesById& Matches() const override { return m_matches; }
    const Data::MatchProgressionInfo& MatchProgressionInfo() const override { return m_progression; }
    // Returns a copy, so a caller that holds on to the result does not see later edits to match;
    // it has to ask again.
    Data::MatchInfo CurrentMatch() const override { return match; }

    // Set by the test before the code under test asks for the current match; until then it holds
    // the defaults of its type.
    Data::MatchInfo match;

private:
    // Stays default-constructed, as does the progression below. Both are members because the
    // getters return references, which need an object that lives as long as the fake.
    MatchesById m_matches;
    Data::MatchProgressionInfo m_progression;
};

// Players "0" .. N - 1 team by team, unless a test moves one.
class FakeTeams final : public GRVN::Services::GameModes::Common::ITeamGameModePlayersService {
public:
    // A first call for an id enters it in both maps, so lookup by team and lookup by player agree.
    // Ids in a team keep the order of the calls: assigning "0" and then "1" to team 0 lists them
    // as "0", "1".
    void Assign(const std::string& id, int32_t team) {
        playerTeams[id] = team;
        // Indexing creates the team's list on first use, so teams need no setup of their own.
        teams[team].push_back(id);
    }
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return teams; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return playerTeams; }

    TeamPlayerIdsMap teams;
    std::unordered_map<std::string, int32_t> playerTeams;
};

// A clock that stands still between calls to Advance, which makes durations exact and independent
// of how fast the test runs. It reports both time sources as unreliable, so callers that check
// this take their unreliable-time path.
class FakeUtcTime final : public GRVN::Services::TimeService::ITimeService {
public:
    bool UTCTimeReliable() const override { return false; }
    bool LocalTimeReliable() const override { return false; }
    // Local time is the same instant as UTC and also carries the Utc kind, so results do not
    // depend on the machine's time zone.
    engine::DateTime GetCurrentDateTime() const override { return GetCurrentDateTimeUtc(); }
    engine::DateTime GetCurrentDateTimeUtc() const override { return {ticks, engine::DateTimeKind::Utc}; }
    int64_t GetCurrentUnixTimeSeconds() const override { return GetCurrentDateTimeUtc().ToUnixTimeSeconds(); }
    void Advance(double seconds) {
        // Fractions of a second survive down to one tick, and anything smaller is cut off:
        // Advance(1.5) adds one and a half times TICKS_PER_SECOND. A negative argument moves the
        // clock back.
        ticks += static_cast<int64_t>(seconds * static_cast<double>(engine::DateTime::TICKS_PER_SECOND));
    }

    // Starting at the Unix epoch makes the Unix time 0 at first, so after Advance(90) it reads 90.
    int64_t ticks = engine::DateTime::UNIX_EPOCH_TICKS;
};

class FakeGameHUD final : public GRVN::Game::UI::HUD::IGameHUD {
public:
    explicit FakeGameHUD(Shared& shared) : m_shared(shared) {}
    const std::shared_ptr<GRVN::Game::UI::HUD::MovementJoystick>& MovementJoystick() const override {
        return m_movement;
    }
    const std::shared_ptr<GRVN::Game::UI::HUD::QuorvelAimingJoystick>& QuorvelAimingJoystick() const override {
        return m_quorvel;
    }
    const std::shared_ptr<GRVN::Game::UI::HUD::StormglintAimingJoystick>& StormglintAimingJoystick() const override {
        return m_stormglint;
    }
    const std::shared_ptr<GRVN::Game::UI::HUD::IDamageHUD>& DamageHUD() const override { return m_damage; }
    const std::shared_ptr<GRVN::Game::UI::HUD::IAutoShootHUD>& AutoShootHUD() const override { return m_autoShoot; }
    void Setup(
        std::shared_ptr<GRVN::Services::Weapons::IWeaponService> /*weapons*/,
        std::shared_ptr<GRVN::Game::Characters::Animations::Dodge::ICharacterDodgeService> /*dodge*/,
        std::shared_ptr<GRVN::Game::Characters::Attacks::Grenades::ICharacterGrenadeService> /*grenades*/) override {}
    // The "game HUD" prefix keeps these lines apart from the "money HUD" lines of RecordingHUD, so
    // the journal shows which of the two was switched first.
    void Show(bool show) override { m_shared.Note(std::string("game HUD ") + (show ? "shown" : "hidden")); }

private:
    Shared& m_shared;
    // These pointers are not set anywhere in the class, so the getters hand out null; code that
    // uses a joystick or sub-HUD through this fake must cope with that.
    std::shared_ptr<GRVN::Game::UI::HUD::MovementJoystick> m_movement;
    std::shared_ptr<GRVN::Game::UI::HUD::QuorvelAimingJoystick> m_quorvel;
    std::shared_ptr<GRVN::Game::UI::HUD::StormglintAimingJoystick> m_stormglint;
    std::shared_ptr<GRVN::Game::UI::HUD::IDamageHUD> m_damage;
    std::shared_ptr<GRVN::Game::UI::HUD::IAutoShootHUD> m_autoShoot;
};

// The money chase's HUD as text; the last maps and battle-log entries are kept whole.
class RecordingHUD final : public GRVN::Game::UI::HUD::IChasingMoneyHUD {
public:
    struct Entry {
        std::string shooter;
        std::string died;
        glm::vec4 background;
        glm::vec4 shooterColor;
        glm::vec4 diedColor;
    };

    explicit RecordingHUD(Shared& shared) : m_shared(shared) {}

    void SetSecondsLeft(float secondsLeft) override {
        // The count tells whether a call came at all, which the last value alone cannot prove.
        ++secondsLeftCalls;
        lastSecondsLeft = secondsLeft;
        // The journal gets whole seconds, cut toward zero, while lastSecondsLeft keeps the
        // fraction: 9.9 is noted as "seconds left 9". Several calls within one second therefore
        // leave identical lines.
        m_shared.Note("seconds left " + std::to_string(static_cast<int32_t>(secondsLeft)));
    }
    void UpdateTeamPoints(const TeamValues& /*teamPoints*/) override { m_shared.Note("team points"); }
    void UpdateTeamRank(const TeamValues& teamRank) override {
        lastTeamRank = teamRank;
        m_shared.Note("team rank");
    }
    void ConfigureBattleLog(float secondsItemLifeTime) override {
        m_shared.Note("battle log lifetime " + std::to_string(static_cast<int32_t>(secondsItemLifeTime)));
    }
    void AddBattleLog(const std::string& shooter, const std::string& died, const glm::vec4& background,
                      const glm::vec4& shooterColor, const glm::vec4& diedColor) override {
        // Entries go to battleLog and not to the journal, so their order among themselves is known
        // but not their order relative to other calls.
        battleLog.push_back({shooter, died, background, shooterColor, diedColor});
    }
    void Show(bool show) override { m_shared.Note(std::string("money HUD ") + (show ? "shown" : "hidden")); }
    void SetPoliceLevelIndex(int32_t /*levelIndex*/) override {}
    void SetPoliceSecondsLeft(float /*secondsLeft*/) override {}
    void ShowLevelUp(int32_t level, bool isMaxLevel) override {
        // The suffix marks the top level: level 3 reads "level up 3", or "level up 3 max" when
        // isMaxLevel is set.
        m_shared.Note("level up " + std::to_string(level) + (isMaxLevel ? " max" : ""));
    }
    void UpdatePlayerPoints(const PlayerPoints& points, const PlayerDeathPlaces& deathPlaces) override {
        // Each call replaces the stored points and death places, so only the latest pair can be
        // inspected; the journal still shows how many updates came.
        lastPoints = points;
        lastDeathPlaces = deathPlaces;
        m_shared.Note("player points");
    }
    void UpdatePlayerRanks(const PlayerPoints& /*points*/, const PlayerDeathPlaces& /*deathPlaces*/) override {
        m_shared.Note("player ranks");
    }
    engine::Ref<engine::ui::RectTransform> GetMainPlayerPlate() const override { return {}; }

    int32_t secondsLeftCalls = 0;
    // A start value below zero, so an untouched field differs from a countdown that has reached 0.
    float lastSecondsLeft = -1.0f;
    PlayerPoints lastPoints;
    PlayerDeathPlaces lastDeathPlaces;
    TeamValues lastTeamRank;
    std::vector<Entry> battleLog;

private:
    Shared& m_shared;
};

class FakeBotsBehaviour final : public GRVN::Game::Characters::NPC::Spawner::IBotsBehaviourService {
public:
    explicit FakeBotsBehaviour(Shared& shared) : m_shared(shared) {}
    void RestoreWalkingAnimations() override { m_shared.Note("street walks"); }
    void ListenProjectiles(bool listen) override {
        m_shared.Note(std::string("street hears shots ") + (listen ? "on" : "off"));
    }
    void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override {
        // The range is written as given, with no check of its order: 5 and 10 give "civilians
        // money 5..10". The police and guards lines use the same form with their own prefix.
        m_shared.Note("civilians money " + std::to_string(minAmount) + ".." + std::to_string(maxAmount));
    }
    void SetPoliceMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override {
        m_shared.Note("police money " + std::to_string(minAmount) + ".." + std::to_string(maxAmount));
    }

private:
    Shared& m_shared;
};

class FakeMoneyPool final : public GRVN::Game::Characters::Money::IMoneyPoolSpawner {
public:
    explicit FakeMoneyPool(Shared& shared) : m_shared(shared) {}
    // Both pool lists return the same empty vector, and spawning adds nothing to it, so the pool
    // looks empty however often Spawn is called.
    const std::vector<engine::Ref<engine::GameObject>>& UnusedPooledObjects() const override { return m_none; }
    const std::vector<engine::Ref<engine::GameObject>>& UsedPooledObjects() const override { return m_none; }
    engine::Ref<engine::GameObject> Spawn(const glm::vec3& /*position*/) override { return {}; }
    void Despawn(const engine::Ref<engine::GameObject>& /*spawnedObject*/) override {}
    const MoneyPackTable& MoneyPacks() const override { return m_packs; }
    void ConfigureMoneyPacks(MoneyPackTable moneyPacks) override {
        m_packs = std::move(moneyPacks);
        // Reads m_packs because the parameter has just been moved from. The table can be null, and
        // that is noted as 0, the same as an empty table.
        m_shared.Note("money packs " + std::to_string(m_packs ? m_packs->size() : 0));
    }
    engine::Task<> SpawnMoneyExplosion(std::string /*id*/, glm::vec3 /*position*/, glm::vec3 /*impulse*/,
                                       int32_t /*amount*/, int32_t /*moneyIndex*/,
                                       engine::TransformRef /*camera*/) override {
        // Makes the function a coroutine, so the caller gets a real task that finishes without
        // doing any work.
        co_return;
    }
    engine::Ref<GRVN::Game::Characters::Money::MoneyCanvasItem> SpawnMoney(const glm::vec3& /*position*/,
                                                                           int32_t /*amount*/, int32_t /*moneyIndex*/,
                                                                           engine::TransformRef /*camera*/) override {
        return {};
    }

private:
    Shared& m_shared;
    MoneyPackTable m_packs;
    std::vector<engine::Ref<engine::GameObject>> m_none;
};

class FakePlayers final : public GRVN::Game::Scene::IPlayersProviderService {
public:
    explicit FakePlayers(Shared& shared) : m_shared(shared) {}
    const Players& SpawnedPlayers() const override { return players; }
    void SetRespawnEnabled(bool enabled) override {
        m_shared.Note(std::string("bots respawn ") + (enabled ? "on" : "off"));
    }

    // Filled directly by the test; SpawnedPlayers returns a reference to it, so later changes are
    // visible to a caller that kept the reference.
    Players players;

private:
    Shared& m_shared;
};

// Map progress: 1 % per place, a loss from the third place down.
class FakeMetaProgress final : public GRVN::Services::MetaProgress::IMetaProgressService {
public:
    explicit FakeMetaProgress(Shared& shared) : m_shared(shared) {}
    float GetMapProgress() const override { return 0.0f; }
    float CalcMapProgressDelta(int32_t place) const override {
        // Noting from a const method works because m_shared is a reference, and constness does not
        // reach the object behind it.
        m_shared.Note("map progress delta for place " + std::to_string(place));
        // Falls in a straight line with place: 1 gives about 0.02, 2 about 0.01 and 4 about -0.01.
        // These are float results, so compare them with a tolerance.
        return 0.03f - 0.01f * static_cast<float>(place);
    }
    float GetLastShownMapProgress() const override { return 0.0f; }
    void UpdateLastShownMapProgress() override {}
    void IncreaseGamesStarted() override {}
    void UpdateGameProgress(int32_t place) override {
        m_shared.Note("meta progress for place " + std::to_string(place));
    }
    int32_t GetGamesPlayed() const override { return 0; }
    int32_t GetGamesWon() const override { return 0; }
    int32_t GetWinStreak() const override { return 0; }
    int32_t GetLossStreak() const override { return 0; }

private:
    Shared& m_shared;
};

class FakeCarriers final : public GRVN::Services::GameModes::Common::ICarrierBotSpawner {
public:
    explicit FakeCarriers(Shared& shared) : m_shared(shared) {}
    const Bots& SpawnedCarrierBots() const override { return m_none; }
    const Bots& SpawnedGuardBots() const override { return m_none; }
    void SetGuardsMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override {
        m_shared.Note("guards money " + std::to_string(minAmount) + ".." + std::to_string(maxAmount));
    }

private:
    Shared& m_shared;
    Bots m_none;
};

// Keeps the callback for the test to end the slow-down when it wants.
class FakeTimeControl final : public GRVN::Services::TimeService::ITimeControlService {
public:
    explicit FakeTimeControl(Shared& shared) : m_shared(shared) {}
    void SlowDownTime(float waitTime, std::function<void()> onComplete) override {
        m_shared.Note("slow down " + std::to_string(static_cast<int32_t>(waitTime)));
        // Holds one callback at a time: a second slow-down before Finish replaces the first, whose
        // callback is then not run.
        pending = std::move(onComplete);
    }
    void Finish() {
        // The callback is taken out and pending cleared before the call, so a callback that starts
        // another slow-down leaves its new callback in place for the next Finish. The explicit
        // null is needed because a moved-from std::function has no guaranteed state.
        auto callback = std::move(pending);
        pending = nullptr;
        // Covers Finish without a slow-down, a repeated Finish and an empty onComplete; calling an
        // empty std::function would throw.
        if (callback) {
            callback();
        }
    }

    std::function<void()> pending;

private:
    Shared& m_shared;
};

}  // namespace GRVN::Tests::ChasingMoneyFakes
