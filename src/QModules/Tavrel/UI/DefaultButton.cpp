/*
 * Keeps a menu button's title and clickability current by asking optional getters at start and on
 * every frame, and runs the stored actions on a click. Most setters only store; Start, Update and
 * OnButtonClicked put the stored parts to use. A fixed title given before SetUi has no text to go
 * to yet and appears when Start shows it.
 */
#include "QModules/Tavrel/UI/DefaultButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tavrel::UI {

IButton& DefaultButton::OnClick(std::function<void()> action) {
    m_onClick = std::move(action);
    return *this;
}

IButton& DefaultButton::HideMenuOnClick() {
    m_closeDebugMenu = true;
    return *this;
}

IButton& DefaultButton::Interactable(std::function<bool()> interactable) {
    m_interactable = std::move(interactable);
    return *this;
}

void DefaultButton::SetUi(engine::Ref<engine::ui::Text> titleText, engine::Ref<engine::ui::Button> button) {
    m_titleText = std::move(titleText);
    m_button = std::move(button);
}

void DefaultButton::Title(std::string title) {
    m_title = std::move(title);
    Show(m_title);
}

void DefaultButton::Title(std::function<std::optional<std::string>()> titleGetter) {
    m_titleGetter = std::move(titleGetter);
}

void DefaultButton::OnButtonClicked() {
    // Asked again here because the UI button's state dates from the last poll, and the condition
    // may have turned false since.
    if (m_interactable && !m_interactable()) {
        return;
    }
    // Copies: the action may replace itself or destroy the menu.
    if (auto onClick = m_onClick) {
        onClick();
    }
    if (m_closeDebugMenu) {
        if (auto hide = m_onCloseDebugMenu) {
            hide();
        }
    }
}

void DefaultButton::Start() {
    std::optional<std::string> title = m_titleGetter ? m_titleGetter() : std::nullopt;
    Show(title ? *title : m_title);
    ApplyInteractable();
}

void DefaultButton::Update() {
    ApplyInteractable();
    if (!m_titleGetter) {
        return;
    }
    // No answer keeps the text last shown; only Start falls back to m_title.
    if (std::optional<std::string> title = m_titleGetter(); title) {
        Show(*title);
    }
}

void DefaultButton::ApplyInteractable() {
    // Without a condition the UI button keeps the state it has.
    if (auto* button = m_button.Get(); button && m_interactable) {
        button->SetInteractable(m_interactable());
    }
}

void DefaultButton::Show(const std::string& text) {
    // Getters are polled every frame, so text that has not changed is not set again.
    if (auto* titleText = m_titleText.Get(); titleText && titleText->GetText() != text) {
        titleText->SetText(text);
    }
}

}  // namespace Tavrel::UI
