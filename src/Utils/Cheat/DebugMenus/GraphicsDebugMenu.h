#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Cheat/DebugMenus/GRVNDebugMenu.h"

namespace GRVN::Utils::Cheat::DebugMenus {

// "Graphics": the screen's size and density, the render pipeline's quality (render scale, HDR,
// multisampling) and vertical sync. Turning VSync on sets a sync count of 1 and a target frame
// rate of 60; off, a count of 0 and a target of 0 (uncapped in the window; headless runs keep
// their fixed frame length whatever the target).
class GraphicsDebugMenu final : public GRVNDebugMenu {
public:
    static constexpr int32_t VSYNC_FRAME_RATE = 60;

    std::string Name() const override { return "Graphics"; }
    void Initialize() override;

    // "Disabled" for one sample, "{n}x" for more.
    static std::string MsaaName(int32_t samples);

private:
    std::shared_ptr<std::vector<int32_t>> m_msaaOptions =
        std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 4, 8});
};

}  // namespace GRVN::Utils::Cheat::DebugMenus
