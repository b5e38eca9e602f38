#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "QModules/Tavrel/IIntSlider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Tavrel::UI {

// The integer slider template's component; its template wires the UI slider's change to
// OnSliderValueChanged. With a getter the slider follows the bound value every frame while
// visible, and a bound value outside the range goes back clamped through the change callback;
// user moves go to the callback. Before the control starts, SetValue and MinMax only store.
class DefaultIntSlider : public engine::Behaviour, public IIntSlider {
public:
    IIntSlider& SetValue(int32_t value) override;
    IIntSlider& ShowValue(bool show = true) override;
    IIntSlider& OnValueChanged(std::function<void(int32_t)> action) override;
    IIntSlider& MinMax(int32_t minValue, int32_t maxValue) override;
    void SetValue(std::function<int32_t()> valueGetter) { m_valueGetter = std::move(valueGetter); }

    void SetUi(engine::Ref<engine::ui::Text> valueText, engine::Ref<engine::ui::Slider> slider);
    // The UI slider reports floats; a value that is not whole is truncated toward zero.
    void OnSliderValueChanged(float value);

protected:
    void Start() override;
    void Update() override;

private:
    int32_t Clamp(int32_t value) const;
    static int32_t Truncate(float value);
    void Synchronize(int32_t newValue, std::optional<int32_t> realValue = std::nullopt);
    void ShowText(int32_t value);

    engine::Ref<engine::ui::Text> m_valueText;
    engine::Ref<engine::ui::Slider> m_slider;
    std::function<void(int32_t)> m_onChanged;
    int32_t m_min = 0;
    int32_t m_max = 100;
    bool m_initialized = false;
    int32_t m_previousValue = 0;
    std::function<int32_t()> m_valueGetter;
};

}  // namespace Tavrel::UI
