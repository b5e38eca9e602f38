/*
 * Keeps the chosen index within the options; of the setters, only SetValue raises the event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    m_value = Constrain(m_value);
}

void Dropdown::SetValue(int32_t value) {
    const int32_t constrained = Constrain(value);
    if (constrained == m_value) {
        return;
    }
    // Stored before the event, so listeners read the new value.
    m_value = constrained;
    onValueChanged.Invoke(constrained);
}

int32_t Dropdown::Constrain(int32_t value) const {
    const auto last = static_cast<int32_t>(m_options.size()) - 1;
    // With three options, 7 becomes 2.
    return last < 0 ? 0 : std::clamp(value, 0, last);
}

}  // namespace engine::ui
