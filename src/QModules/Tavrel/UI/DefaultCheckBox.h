#pragma once

#include <functional>
#include <string>

#include "QModules/Tavrel/ICheckBox.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace Tavrel::UI {

// The check box and toggle button templates' component. Its template wires the UI toggle's
// change to OnToggleValueChanged. With a getter it follows the bound value every frame while
// visible and reports each value it reads that differs from the shown one, once.
class DefaultCheckBox : public engine::Behaviour, public ICheckBox {
public:
    ICheckBox& OnValueChanged(std::function<void(bool)> action) override;

    void SetUi(engine::Ref<engine::ui::Text> title, engine::Ref<engine::ui::Toggle> toggle);
    void SetValue(bool value) { m_value = value; }
    void SetValue(std::function<bool()> valueGetter) { m_valueGetter = std::move(valueGetter); }
    void SetTitle(const std::string& title);
    bool Value() const { return m_value; }

    void OnToggleValueChanged(bool value);

    // Run when the control is disabled: its object or a parent deactivated, or destroyed.
    engine::Event<> onDisable;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowWithoutNotify(bool value);

    engine::Ref<engine::ui::Text> m_title;
    engine::Ref<engine::ui::Toggle> m_toggle;
    std::function<void(bool)> m_onChanged;
    std::function<bool()> m_valueGetter;
    bool m_value = false;
};

}  // namespace Tavrel::UI
