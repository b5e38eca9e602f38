#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Pools/IAComponentPoolSpawner.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"

namespace GRVN::Game::Characters::Money {

class MoneyCanvasItem;

// The scene's money: the pool of resting pick-ups (the base's pool, whose used objects are the
// pick-ups lying in the scene) and the thrown bundles that become them. Main thread only.
class IMoneyPoolSpawner : public virtual Utils::Pools::IAComponentPoolSpawner {
public:
    // Pairs (x = the smallest amount worth a partial pack, y = the size of a full pack); shared,
    // never changed once handed over. Null until a game mode configures it.
    using MoneyPackTable = std::shared_ptr<const std::vector<glm::vec2>>;

    virtual const MoneyPackTable& MoneyPacks() const = 0;
    // Keeps the same table object.
    virtual void ConfigureMoneyPacks(MoneyPackTable moneyPacks) = 0;
    // Throws one bundle from `position` with `impulse` (a velocity change); once it comes to
    // rest a pick-up of `amount` with variant `moneyIndex` is placed on the floor under it and,
    // when `characterId` is not empty, MoneySpawnedEvent is sent. A bundle destroyed before it
    // rests (its scene closed) leaves nothing; one that never rests goes back to its pool after
    // a cap and leaves nothing either. Completes when the bundle is settled either way.
    virtual engine::Task<> SpawnMoneyExplosion(std::string characterId, glm::vec3 position, glm::vec3 impulse,
                                               int32_t amount, int32_t moneyIndex,
                                               engine::TransformRef cameraTransform) = 0;
    // A pick-up of `amount` at `position` showing variant `moneyIndex`; its label is shown, facing
    // the camera, only when a camera is given. Empty when the pool could not give one.
    virtual engine::Ref<MoneyCanvasItem> SpawnMoney(const glm::vec3& position, int32_t amount, int32_t moneyIndex,
                                                    engine::TransformRef cameraTransform) = 0;
};

}  // namespace GRVN::Game::Characters::Money
