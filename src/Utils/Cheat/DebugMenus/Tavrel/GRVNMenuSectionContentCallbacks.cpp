/*
 * Fills a menu page as soon as its page object is known. Construct starts the Fill coroutine,
 * which waits for debugMenu, then passes on the container and starts the build, or logs a page of
 * the wrong type.
 */
#include "Utils/Cheat/DebugMenus/Tavrel/GRVNMenuSectionContentCallbacks.h"

#include <typeinfo>

#include "QModules/Tavrel/ADebugMenu.h"
#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/async/Awaitables.h"
#include "engine/di/TypeName.h"

namespace GRVN::Utils::Cheat::DebugMenus::Tavrel {

void GRVNMenuSectionContentCallbacks::Construct(std::shared_ptr<engine::di::Container> container) {
    // Not awaited; it ends with this component.
    Fill(std::move(container));
}

// Takes the container by value so that the coroutine keeps its own share while it is suspended,
// after Construct has returned.
engine::Task<> GRVNMenuSectionContentCallbacks::Fill(std::shared_ptr<engine::di::Container> container) {
    while (!debugMenu) {
        co_await engine::NextFrame();
    }
    if (auto page = std::dynamic_pointer_cast<GRVNDebugMenu>(debugMenu)) {
        // The container has to be in place before Initialize, which resolves services from it.
        page->SetDiContainer(std::move(container));
        page->Initialize();
        co_return;
    }
    // Applying typeid to a reference gives the object's actual class, so the log names the
    // concrete page and not ADebugMenu.
    const ::Tavrel::ADebugMenu& menu = *debugMenu;
    GRVNLogger::Log("[GRVNMenuSectionContentCallbacks] DebugMenu " + engine::di::ShortTypeName(typeid(menu)) +
                    " should inherit from GRVNDebugMenu");
}

}  // namespace GRVN::Utils::Cheat::DebugMenus::Tavrel
