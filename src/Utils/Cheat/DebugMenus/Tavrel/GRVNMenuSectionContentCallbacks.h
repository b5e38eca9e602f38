#pragma once

#include <memory>

#include "QModules/Tavrel/UI/MenuSectionContentCallbacks.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"

namespace engine::di {
class Container;
}

namespace GRVN::Utils::Cheat::DebugMenus::Tavrel {

// The page callback of the game's page template. The container injects it while the page is
// instantiated, before the menu sets the page object; from then on it looks once a frame until
// the page object is set, then hands a GRVNDebugMenu the container and lets it build itself, so
// every page is filled one frame after the menu was built, whether or not it is shown. A page
// that is not a GRVNDebugMenu stays empty (logged).
class GRVNMenuSectionContentCallbacks
    : public engine::di::Injectable<GRVNMenuSectionContentCallbacks, ::Tavrel::UI::MenuSectionContentCallbacks> {
public:
    void Construct(std::shared_ptr<engine::di::Container> container);

private:
    engine::Task<> Fill(std::shared_ptr<engine::di::Container> container);
};

}  // namespace GRVN::Utils::Cheat::DebugMenus::Tavrel
