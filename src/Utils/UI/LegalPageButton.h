#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"

namespace engine::ui {
class Button;
}

namespace GRVN::Game::UI::Utils {

class IUrlOpener;

// A button that opens one of the maker's legal pages: while enabled its click handler is on the
// button's click notification (only its own handler is taken off on disable). Without a URL
// opener bound the click logs the address instead.
class LegalPageButton : public engine::di::Injectable<LegalPageButton, engine::Behaviour> {
public:
    void Construct(engine::di::Optional<IUrlOpener> urlOpener);
    void SetButton(engine::Ref<engine::ui::Button> button) { m_button = std::move(button); }

    void OpenPage();
    virtual const std::string& Url() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ManageListeners(bool add);

    std::shared_ptr<IUrlOpener> m_urlOpener;
    engine::Ref<engine::ui::Button> m_button;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::UI::Utils
