#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// A label drawn in its object's rect in its colour: UTF-8 text, lines split at '\n' and wrapped
// at spaces to the rect's width, each line placed by the alignment; the font size is the font's
// em size in canvas units. Text taller than the rect, or a word wider, runs over it rather than
// being cut.
class Text : public Graphic {
public:
    static constexpr int32_t DEFAULT_FONT_SIZE = 36;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int32_t FontSize() const { return m_fontSize; }
    void SetFontSize(int32_t fontSize) { m_fontSize = fontSize; }
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }

private:
    std::string m_text;
    int32_t m_fontSize = DEFAULT_FONT_SIZE;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine::ui
