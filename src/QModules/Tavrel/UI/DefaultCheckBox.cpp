/*
 * Keeps one remembered value, m_value, in step with a UI toggle and an optional bound getter. User
 * toggles arrive through OnToggleValueChanged and bound changes through Update; both store the
 * value before reporting it. Start shows the first value without a report.
 */
#include "QModules/Tavrel/UI/DefaultCheckBox.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tavrel::UI {

ICheckBox& DefaultCheckBox::OnValueChanged(std::function<void(bool)> action) {
    m_onChanged = std::move(action);
    return *this;
}

void DefaultCheckBox::SetUi(engine::Ref<engine::ui::Text> title, engine::Ref<engine::ui::Toggle> toggle) {
    m_title = std::move(title);
    m_toggle = std::move(toggle);
}

void DefaultCheckBox::SetTitle(const std::string& title) {
    if (auto* text = m_title.Get()) {
        text->SetText(title);
    }
}

// When the user switches to true and the callback writes true to the bound value, the next Update
// finds no difference. If the bound value stays false, Update switches the toggle back and reports
// false.
void DefaultCheckBox::OnToggleValueChanged(bool value) {
    m_value = value;
    if (auto onChanged = m_onChanged) {
        onChanged(value);
    }
}

void DefaultCheckBox::Start() {
    m_value = m_valueGetter ? m_valueGetter() : m_value;
    ShowWithoutNotify(m_value);
}

void DefaultCheckBox::Update() {
    if (!m_valueGetter) {
        return;
    }
    const bool value = m_valueGetter();
    if (value == m_value) {
        return;
    }
    m_value = value;
    ShowWithoutNotify(value);
    if (auto onChanged = m_onChanged) {
        onChanged(value);
    }
}

void DefaultCheckBox::OnDisable() {
    onDisable.Invoke();
}

void DefaultCheckBox::ShowWithoutNotify(bool value) {
    if (auto* toggle = m_toggle.Get()) {
        toggle->SetIsOnWithoutNotify(value);
    }
}

}  // namespace Tavrel::UI
