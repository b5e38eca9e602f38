/*
 * Shows screen facts and edits the render quality settings in place. The labels and controls are
 * given getter functions instead of fixed values, so they can read the current state after the
 * page is built, and the change callbacks write straight to the same quality object. The screen,
 * render system and application are each optional: a missing one empties its labels, drops its
 * controls or skips its step.
 */
#include "Utils/Cheat/DebugMenus/GraphicsDebugMenu.h"

#include <fmt/format.h>

#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(GraphicsDebugMenu)

std::string GraphicsDebugMenu::MsaaName(int32_t samples) {
    // The options 1, 2, 4 and 8 read "Disabled", "2x", "4x" and "8x". Only exactly 1 counts as
    // disabled; a count of 0 would read "0x".
    return samples == 1 ? std::string("Disabled") : fmt::format("{}x", samples);
}

void GraphicsDebugMenu::Initialize() {
    // The container's handles to engine services own nothing: the application outlives the pages.
    auto application = DiContainer()->TryResolve<engine::Application>();
    auto screen = DiContainer()->TryResolve<engine::platform::Screen>();
    auto rendering = DiContainer()->TryResolve<engine::render::RenderSystem>();
    ::Tavrel::IContainer& container = *Container();

    // The callback holds its own copy of the screen handle, since the local one ends with
    // Initialize. Without a screen the label stays, with an empty value.
    container.LabelValue<std::string>("Screen size:", std::function<std::string()>([screen] {
                                          return screen ? fmt::format("{}x{}", screen->Width(), screen->Height())
                                                        : std::string();
                                      }));
    container.LabelValue<std::string>("Screen DPI:", std::function<std::string()>([screen] {
                                          return screen ? fmt::format("{}", screen->Dpi()) : std::string();
                                      }));
    container.LabelValue<std::string>("Screen Resolution:", std::function<std::string()>([screen] {
                                          return screen ? fmt::format("{} x {}", screen->Width(), screen->Height())
                                                        : std::string();
                                      }));
    container.LabelValue<std::string>("Display Resolution:", std::function<std::string()>([screen] {
                                          return screen ? fmt::format("{}x{}", screen->Width(), screen->Height())
                                                        : std::string();
                                      }));
    container.Separator();

    // Without a render system everything below is left out, VSync included, and the page ends
    // after the screen labels.
    if (rendering) {
        // The callbacks below keep this raw pointer, which holds nothing alive: the quality object
        // must stay at the same address for as long as the page can call them.
        engine::render::RenderQuality* quality = &rendering->Quality();
        container.Label("Render Pipeline Settings");
        container.Label("Render Scale:");
        // Reads the scale through a getter because the button below changes it too, without going
        // through this slider.
        container.FloatSlider(std::function<float()>([quality] { return quality->RenderScale(); }))
            .MinMax(0.1f, 2.0f)
            .ShowValue(true, 2)
            .OnValueChanged([quality](float scale) { quality->SetRenderScale(scale); });
        container.Button("Set scale to 1").OnClick([quality] { quality->SetRenderScale(1.0f); });
        container.CheckBox("HDR", std::function<bool()>([quality] { return quality->SupportsHdr(); }))
            .OnValueChanged([quality](bool hdr) { quality->SetSupportsHdr(hdr); });
        container.Label("MSAA:");
        // The option list is shared with the page, and the choice is the sample count itself, not
        // an index: picking "4x" passes 4.
        container
            .Dropdown<int32_t>(std::function<int32_t()>([quality] { return quality->MsaaSampleCount(); }),
                               m_msaaOptions)
            .CustomNaming([](const int32_t& samples) { return MsaaName(samples); })
            .OnValueChanged([quality](const int32_t& samples) { quality->SetMsaaSampleCount(samples); });
        container.Separator();
        // Any count other than zero shows as on. A count of 2 set elsewhere therefore appears
        // ticked, and switching off and on again leaves it at 1.
        container.CheckBox("VSync", std::function<bool()>([quality] { return quality->VSyncCount() != 0; }))
            .OnValueChanged([quality, application](bool on) {
                quality->SetVSyncCount(on ? 1 : 0);
                // Without an application the sync count above is still set; only the frame rate
                // target is left alone.
                if (application) {
                    application->GetTime().SetTargetFrameRate(on ? VSYNC_FRAME_RATE : 0);
                }
            });
    }
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
