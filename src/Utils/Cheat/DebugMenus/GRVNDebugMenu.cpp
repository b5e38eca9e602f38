/*
 * Hands a page its service container, then has it build its content at once.
 */
#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Utils::Cheat::DebugMenus {

void GRVNDebugMenu::Construct(std::shared_ptr<engine::di::Container> diContainer) {
    // Must come before Initialize, which resolves the page's services from the stored container.
    m_diContainer = std::move(diContainer);
    Initialize();
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
