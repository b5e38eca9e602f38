#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game/Characters/Controls/CountedCharacterControls.h"
#include "Game/Characters/Controls/ICharacterMoneyProvider.h"
#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/MoneyCanvasItem.h"
#include "Services/GameModes/Common/ITeamGameModePlayersService.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"

namespace GRVN::Tests {

// A character of the kind the test gives, carrying the money the test gives.
class Purse final : public Game::Characters::Controls::CountedCharacterControls<Purse>,
                    public Game::Characters::Controls::ICharacterMoneyProvider {
public:
    Game::Characters::Data::CharacterType CharacterType() const override { return kind; }
    int32_t MoneyAmount() const override { return money; }

    // An untouched instance is a civilian with no money, so a test sets only what it needs to
    // differ.
    Game::Characters::Data::CharacterType kind = Game::Characters::Data::CharacterType::Civilian;
    int32_t money = 0;

protected:
    // Empty on purpose of the double: ragdoll changes leave the kind and the money as the test set
    // them.
    void EnterRagdollState() override {}
    void UpdateRagdollState() override {}
    void ExitRagdollState() override {}
};

// The teams as the test lists them.
class ListedTeams final : public Services::GameModes::Common::ITeamGameModePlayersService {
public:
    const TeamPlayerIdsMap& TeamPlayerIds() const override { return byTeam; }
    const std::unordered_map<std::string, int32_t>& PlayerTeamIds() const override { return teams; }
    // Writes both maps so they agree. Add each id once: adding "3" to team 1 and then to team 2
    // lists it under both teams in byTeam, while teams keeps only 2.
    void Add(const std::string& id, int32_t team) {
        byTeam[team].push_back(id);
        teams[id] = team;
    }

    // Fill these through Add; writing to one map alone makes the two getters contradict each
    // other.
    TeamPlayerIdsMap byTeam;
    std::unordered_map<std::string, int32_t> teams;
};

// A money pool whose resting pick-ups are the objects the test lists.
class ListedMoney final : public Game::Characters::Money::IMoneyPoolSpawner {
public:
    const std::vector<engine::Ref<engine::GameObject>>& UnusedPooledObjects() const override { return unused; }
    const std::vector<engine::Ref<engine::GameObject>>& UsedPooledObjects() const override { return used; }
    // Returns an empty reference and leaves both lists as they are, so callers get no object to
    // work with.
    engine::Ref<engine::GameObject> Spawn(const glm::vec3& /*position*/) override { return {}; }
    void Despawn(const engine::Ref<engine::GameObject>& /*spawnedObject*/) override {}
    const MoneyPackTable& MoneyPacks() const override { return packs; }
    // Replaces the whole table, and MoneyPacks returns the new one from then on.
    void ConfigureMoneyPacks(MoneyPackTable moneyPacks) override { packs = std::move(moneyPacks); }
    // The task is already complete when returned, so awaiting it does not wait for any effect.
    engine::Task<> SpawnMoneyExplosion(std::string /*characterId*/, glm::vec3 /*position*/, glm::vec3 /*impulse*/,
                                       int32_t /*amount*/, int32_t /*moneyIndex*/,
                                       engine::TransformRef /*cameraTransform*/) override {
        return engine::Task<>::CompletedTask();
    }
    engine::Ref<Game::Characters::Money::MoneyCanvasItem> SpawnMoney(
        const glm::vec3& /*position*/, int32_t /*amount*/, int32_t /*moneyIndex*/,
        engine::TransformRef /*cameraTransform*/) override {
        return {};
    }

    // The pool never moves an object between the two lists; a test that wants a pick-up to change
    // state moves it itself.
    std::vector<engine::Ref<engine::GameObject>> unused;
    std::vector<engine::Ref<engine::GameObject>> used;
    MoneyPackTable packs;
};

}  // namespace GRVN::Tests
