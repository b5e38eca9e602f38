/*
 * Opens a legal page when its button is clicked, with the address supplied by the derived class
 * through Url(). Enabling and disabling both go through ManageListeners, whose flag keeps the
 * click handler from being added twice.
 */
#include "Utils/UI/LegalPageButton.h"

#include <fmt/format.h>

#include <utility>

#include "Utils/UI/IUrlOpener.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace GRVN::Game::UI::Utils {

void LegalPageButton::Construct(engine::di::Optional<IUrlOpener> urlOpener) {
    m_urlOpener = std::move(urlOpener);
}

void LegalPageButton::OpenPage() {
    if (m_urlOpener) {
        m_urlOpener->OpenUrl(Url());
        return;
    }
    engine::Log::Info(fmt::format("Open URL: {}", Url()));
}

void LegalPageButton::OnEnable() {
    ManageListeners(true);
}

void LegalPageButton::OnDisable() {
    ManageListeners(false);
}

void LegalPageButton::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    // The flag changes even when no button is set. The handler is built afresh for removal too,
    // from the same object and method.
    m_listenersAdded = add;
    if (engine::ui::Button* button = m_button.Get()) {
        const auto handler = engine::Delegate<>::From(this, &LegalPageButton::OpenPage);
        if (add) {
            button->onClick.AddListener(handler);
        } else {
            button->onClick.RemoveListener(handler);
        }
    }
}

}  // namespace GRVN::Game::UI::Utils
