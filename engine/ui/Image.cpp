/*
 * Holds an image's fill amount between 0 and 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine::ui
