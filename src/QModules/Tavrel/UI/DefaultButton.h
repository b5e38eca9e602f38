#pragma once

#include <functional>
#include <optional>
#include <string>

#include "QModules/Tavrel/IButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Tavrel::UI {

// The button template's component. Its template wires the UI button's click to OnButtonClicked.
class DefaultButton : public engine::Behaviour, public IButton {
public:
    IButton& OnClick(std::function<void()> action) override;
    IButton& HideMenuOnClick() override;
    IButton& Interactable(std::function<bool()> interactable) override;

    void SetUi(engine::Ref<engine::ui::Text> titleText, engine::Ref<engine::ui::Button> button);
    void Title(std::string title);
    // A getter may return nothing, which leaves the fixed title shown.
    void Title(std::function<std::optional<std::string>()> titleGetter);
    void SetHideMenuOnClickAction(std::function<void()> action) { m_onCloseDebugMenu = std::move(action); }

    // The click action first, then (when marked) the hiding of the menu.
    void OnButtonClicked();

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const std::string& text);

    void ApplyInteractable();

    engine::Ref<engine::ui::Text> m_titleText;
    engine::Ref<engine::ui::Button> m_button;
    std::function<bool()> m_interactable;
    std::string m_title;
    std::function<std::optional<std::string>()> m_titleGetter;
    std::function<void()> m_onClick;
    std::function<void()> m_onCloseDebugMenu;
    bool m_closeDebugMenu = false;
};

}  // namespace Tavrel::UI
