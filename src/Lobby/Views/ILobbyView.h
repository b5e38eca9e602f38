#pragma once

#include "engine/core/Delegate.h"

namespace GRVN::Lobby::Views {

// The lobby screen as its presenter sees it.
class ILobbyView {
public:
    virtual ~ILobbyView() = default;

    virtual void AddPlayButtonClicked(engine::Delegate<> listener) = 0;
    virtual void RemovePlayButtonClicked(const engine::Delegate<>& listener) = 0;
};

}  // namespace GRVN::Lobby::Views
