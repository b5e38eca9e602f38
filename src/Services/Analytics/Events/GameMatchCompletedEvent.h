#pragma once

#include <cstdint>

#include "Game/GameModes/ChasingMoney/PlayerMatchStats.h"
#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// The money chase closed its match; the meta progress already counts it.
class GameMatchCompletedEvent : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    GameMatchCompletedEvent(Game::GameModes::ChasingMoney::PlayerMatchStats stats, int32_t finishingPlace,
                            float elapsed, float left)
        : playerMatchStats(stats), place(finishingPlace), secondsElapsed(elapsed), secondsLeft(left) {}

    Game::GameModes::ChasingMoney::PlayerMatchStats playerMatchStats;
    // 1 is first.
    int32_t place;
    float secondsElapsed;
    float secondsLeft;
};

}  // namespace GRVN::Services::Analytics::Events
