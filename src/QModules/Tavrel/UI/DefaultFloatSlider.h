#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "QModules/Tavrel/IFloatSlider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Tavrel::UI {

// The float slider template's component; its template wires the UI slider's change to
// OnSliderValueChanged. With a getter the slider follows the bound value every frame while
// visible, and a bound value outside the range goes back clamped through the change callback;
// user moves go to the callback. Before the control starts, SetValue and MinMax only store.
class DefaultFloatSlider : public engine::Behaviour, public IFloatSlider {
public:
    IFloatSlider& SetValue(float value) override;
    IFloatSlider& ShowValue(bool show = true, int32_t digits = 2) override;
    IFloatSlider& OnValueChanged(std::function<void(float)> action) override;
    IFloatSlider& MinMax(float minValue, float maxValue) override;
    void SetValue(std::function<float()> valueGetter) { m_valueGetter = std::move(valueGetter); }

    void SetUi(engine::Ref<engine::ui::Text> valueText, engine::Ref<engine::ui::Slider> slider);
    void OnSliderValueChanged(float value);

protected:
    void Start() override;
    void Update() override;

private:
    float Clamp(float value) const;
    void Synchronize(float newValue, std::optional<float> realValue = std::nullopt);
    void ShowText(float value);

    engine::Ref<engine::ui::Text> m_valueText;
    engine::Ref<engine::ui::Slider> m_slider;
    int32_t m_showValueDigits = 2;
    std::function<void(float)> m_onChanged;
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_initialized = false;
    float m_previousValue = 0.0f;
    std::function<float()> m_valueGetter;
};

}  // namespace Tavrel::UI
