#pragma once

#include <memory>

#include "QModules/Tavrel/ADebugMenu.h"

namespace engine::di {
class Container;
}

namespace GRVN::Utils::Cheat::DebugMenus {

// The game's page base. The menu builds pages at once, before the game's services can reach
// them, so Construct only keeps the builder; the page callback of the game's page template
// (Tavrel::GRVNMenuSectionContentCallbacks) then hands the page the container, one frame after
// the menu was built, and Initialize resolves the page's services and builds its content.
class GRVNDebugMenu : public ::Tavrel::ADebugMenu {
public:
    void Construct(::Tavrel::IContainer& container) override { m_container = &container; }
    // Stores the container and builds the page.
    void Construct(std::shared_ptr<engine::di::Container> diContainer);

    // The page's builder: null until the menu built the page; valid for the menu's life.
    ::Tavrel::IContainer* Container() const { return m_container; }
    const std::shared_ptr<engine::di::Container>& DiContainer() const { return m_diContainer; }
    void SetDiContainer(std::shared_ptr<engine::di::Container> diContainer) { m_diContainer = std::move(diContainer); }

    // Resolves the page's services from DiContainer and builds its content into Container.
    virtual void Initialize() {}

private:
    ::Tavrel::IContainer* m_container = nullptr;
    std::shared_ptr<engine::di::Container> m_diContainer;
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
