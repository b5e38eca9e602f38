#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component with an enabled flag. Disabling it runs OnDisable and takes it out of the
// frame's hook loops; enabling it again runs OnEnable.
class Behaviour : public Component {
public:
    bool IsEnabled() const override { return m_enabled; }
    void SetEnabled(bool enabled);

private:
    bool m_enabled = true;
};

}  // namespace engine
