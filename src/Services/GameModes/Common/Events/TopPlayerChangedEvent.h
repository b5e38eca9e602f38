#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::GameModes::Common::Events {

// The richest team player of the money chase changed; the bots mark or unmark themselves.
struct TopPlayerChangedEvent : QModules::EventsManager::IEvent {
    TopPlayerChangedEvent() = default;
    TopPlayerChangedEvent(std::optional<std::string> previous, std::string next, int32_t pointsValue)
        : previousTopPlayer(std::move(previous)), newTopPlayer(std::move(next)), points(pointsValue) {}

    // Absent before the match's first top player was named.
    std::optional<std::string> previousTopPlayer;
    // Empty when nobody has more than 0 points.
    std::string newTopPlayer;
    int32_t points = 0;
};

}  // namespace GRVN::Services::GameModes::Common::Events
