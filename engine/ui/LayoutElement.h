#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Marks a child of a LayoutGroup. A child that ignores layout is left where it is and takes no
// place in its group: the siblings after it close up as if it were not there.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { m_ignoreLayout = ignore; }

private:
    bool m_ignoreLayout = false;
};

}  // namespace engine::ui
