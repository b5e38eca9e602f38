#pragma once

namespace GRVN::Utils::Debug {

// Switches the render pipeline's own run-time debug panel; only development builds touch it.
class RenderingDebugger {
public:
    void Setup(bool enableRuntimeUI);
};

}  // namespace GRVN::Utils::Debug
