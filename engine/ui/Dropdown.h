#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A choice of one option by index. Set from code; the option list is not drawn here.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return m_options; }
    // Keeps the value a valid index of the new options without raising onValueChanged.
    void SetOptions(std::vector<std::string> options);

    // The chosen option's index; 0 when there are no options.
    int32_t Value() const { return m_value; }
    // Clamped to the options; raises onValueChanged when the value changes.
    void SetValue(int32_t value);
    void SetValueWithoutNotify(int32_t value) { m_value = Constrain(value); }

    UiEvent<int32_t> onValueChanged;

private:
    int32_t Constrain(int32_t value) const;

    std::vector<std::string> m_options;
    int32_t m_value = 0;
};

}  // namespace engine::ui
