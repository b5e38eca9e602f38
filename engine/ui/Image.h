#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A sprite, or a plain colour when it has none, tinted by its colour. The fill amount shows
// that part of it (the renderer fills from the left); pointers hit its whole rect.
class Image : public Graphic {
public:
    float FillAmount() const { return m_fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // The sprite's asset id; empty for none.
    const std::string& SpriteId() const { return m_spriteId; }
    void SetSpriteId(std::string spriteId) { m_spriteId = std::move(spriteId); }

private:
    float m_fillAmount = 1.0f;
    std::string m_spriteId;
};

}  // namespace engine::ui
