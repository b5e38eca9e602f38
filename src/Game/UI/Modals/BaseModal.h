#pragma once

#include <functional>
#include <memory>

#include "Game/UI/Modals/Data/IModalMetadata.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace GRVN::Game::UI::Modals {

// The base of modal views. Each view attaches its controls in AddListeners and detaches them in
// RemoveListeners; the base calls them at most once per show: Show attaches only when detached,
// Hide and destruction detach only when attached.
class BaseModal : public engine::Behaviour {
public:
    // Stores the data (may be empty), then calls OnSetup.
    void Setup(std::shared_ptr<Data::IModalMetadata> metadata);
    // Attaches the listeners, activates the object, calls `showCallback` when given, then OnShown.
    void Show(const std::function<void()>& showCallback = {});
    // Detaches the listeners, deactivates the object, calls OnHidden, then `hideCallback` when
    // given. The callback is the last thing Hide does, so it may destroy the modal.
    void Hide(const std::function<void()>& hideCallback = {});

    bool ListenersAdded() const { return m_listenersAdded; }

protected:
    // The data of the last Setup; empty when none was given.
    const std::shared_ptr<Data::IModalMetadata>& Metadata() const { return m_metadata; }

    virtual void OnSetup() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;

    // Detaches listeners still attached. A subclass that overrides it calls this one.
    void OnDestroy() override;

private:
    void ManageListeners(bool add);

    std::shared_ptr<Data::IModalMetadata> m_metadata;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::UI::Modals
