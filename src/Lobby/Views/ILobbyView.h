#pragma once

#include "engine/core/EventSource.h"

namespace GRVN::Lobby::Views {

// The lobby screen as its presenter sees it. The notification points into the view and must not
// outlive it.
class ILobbyView {
public:
    virtual ~ILobbyView() = default;

    virtual engine::EventSource<> PlayButtonClicked() = 0;
};

}  // namespace GRVN::Lobby::Views
