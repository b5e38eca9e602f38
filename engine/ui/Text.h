#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A label drawn in its object's rect in its colour.
class Text : public Graphic {
public:
    static constexpr int32_t DEFAULT_FONT_SIZE = 36;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int32_t FontSize() const { return m_fontSize; }
    void SetFontSize(int32_t fontSize) { m_fontSize = fontSize; }

private:
    std::string m_text;
    int32_t m_fontSize = DEFAULT_FONT_SIZE;
};

}  // namespace engine::ui
