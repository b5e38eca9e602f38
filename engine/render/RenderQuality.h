#pragma once

#include <algorithm>
#include <cstdint>

namespace engine::render {

// The render pipeline's quality settings a tester may change at run time. The desktop renderer
// draws flat UI rectangles and reads none of them yet; they are kept so that what is chosen is
// what a pipeline that reads them would get. Main thread only.
class RenderQuality {
public:
    // 0: frames are not tied to the display's refresh; 1 or more: every that many refreshes.
    int32_t VSyncCount() const { return m_vSyncCount; }
    void SetVSyncCount(int32_t count) { m_vSyncCount = std::max(0, count); }
    // 1 (no multisampling), 2, 4 or 8; other counts become the nearest lower one of those.
    int32_t MsaaSampleCount() const { return m_msaaSampleCount; }
    void SetMsaaSampleCount(int32_t count) { m_msaaSampleCount = count >= 8 ? 8 : count >= 4 ? 4 : count >= 2 ? 2 : 1; }
    // The scale of the 3D view's resolution, 0.1 to 2.
    float RenderScale() const { return m_renderScale; }
    void SetRenderScale(float scale) { m_renderScale = std::clamp(scale, 0.1f, 2.0f); }
    bool SupportsHdr() const { return m_supportsHdr; }
    void SetSupportsHdr(bool supports) { m_supportsHdr = supports; }

private:
    int32_t m_vSyncCount = 1;
    int32_t m_msaaSampleCount = 1;
    float m_renderScale = 1.0f;
    bool m_supportsHdr = false;
};

}  // namespace engine::render
