/*
 * Builds a page of fixed labels, buttons and sliders in one pass of Initialize; the rest happens
 * later, in the callbacks given to those controls. The callbacks keep copies of the console and
 * application handles and test them at each use, so a missing one turns its control into a no-op.
 * The throttle slider goes through ThrottleFrames to turn its position into a number of random
 * draws for FramesSlowdown.
 */
#include "Utils/Cheat/DebugMenus/GeneralDebugMenu.h"

#include <cmath>

#include "QModules/Tavrel/DebugMenuTypes.h"
#include "QModules/Tavrel/IContainer.h"
#include "Utils/Cheat/FramesSlowdown.h"
#include "Utils/Debug/Console/InGameConsole.h"
#include "Utils/Debug/Overlay/FramesAndMemoryOverlay.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/Diagnostics.h"

namespace GRVN::Utils::Cheat::DebugMenus {

TAVREL_DEBUG_MENU(GeneralDebugMenu)

namespace {

constexpr int32_t TARGET_FPS = 60;
constexpr int32_t MIN_TARGET_FPS = 10;
// Kept below 1 because the tangent grows without bound there: at 0.99 the result is about 637
// million, which still fits int32_t, while at 1 the product would leave its range and the cast
// would be undefined.
constexpr float MAX_THROTTLE = 0.99f;
constexpr float HALF_PI = 1.5707964f;
constexpr float THROTTLE_SCALE = 10000000.0f;

using engine::platform::Diagnostics;
using engine::platform::ForcedCrashCategory;

// Names a slider's object after its label, so that a touch script can press it by name.
template <typename Slider>
Slider& Named(Slider& slider, const std::string& name) {
    // A slider type need not be a Component, hence the runtime cast; one that is not stays
    // unnamed. The same slider is returned either way, so the call chain can go on.
    if (auto* component = dynamic_cast<engine::Component*>(&slider)) {
        component->GetGameObject().SetName(name);
    }
    return slider;
}

}  // namespace

int32_t GeneralDebugMenu::ThrottleFrames(float value) {
    // The tangent makes the low end fine and the high end steep: 0 gives 0, 0.5 gives tan(π/4) = 1
    // and so about 10,000,000, and 0.99 gives about 63.7 times that.
    return static_cast<int32_t>(std::tan(value * HALF_PI) * THROTTLE_SCALE);
}

void GeneralDebugMenu::Initialize() {
    auto application = DiContainer()->TryResolve<engine::Application>();
    ::Tavrel::IContainer& container = *Container();
    container.LabelValue<std::string>("Platform:", PLATFORM);
    container.LabelValue<std::string>("Version:", APPLICATION_VERSION);
    container.LabelValue<std::string>("GRVN Engine:", ENGINE_VERSION);
    container.Separator();

    // Taken once: a console made later is not picked up, and one gone is not touched.
    const engine::Ref<Debug::Console::InGameConsole> console = Debug::Console::InGameConsole::Instance();
    // The handle is copied into the callback and read again at each click, so a click after the
    // console is gone, or when there was none, does nothing.
    container.Button(LOG_CONSOLE_BUTTON).OnClick([console] {
        if (auto* target = console.Get()) {
            target->OpenLogWindow();
        }
    });
    container.Separator();
    container.Button("Show Ingame Console").OnClick([console] {
        if (auto* target = console.Get()) {
            target->OpenLogWindow();
        }
    });
    container.Separator();
    container.Button("Toggle FPS & Memory")
        .OnClick([] {
            // Looked up at each click, unlike the console above, so an overlay made after this
            // page is still found.
            if (auto overlay = Debug::Overlay::FramesAndMemoryOverlay::Instance()) {
                overlay->Toggle();
            }
        })
        .HideMenuOnClick();
    container.Separator();

    // The application outlives every page; the container's handle to it owns nothing.
    container.Label("Target FPS:");
    Named(container.IntSlider(TARGET_FPS), "Target FPS Slider")
        .MinMax(MIN_TARGET_FPS, TARGET_FPS)
        .ShowValue()
        .OnValueChanged([application](int32_t frameRate) {
            if (auto* app = application.get()) {
                app->GetTime().SetTargetFrameRate(frameRate);
            }
        });
    container.Label("FPS Throttle:");
    Named(container.FloatSlider(0.0f), "FPS Throttle Slider")
        .MinMax(0.0f, MAX_THROTTLE)
        .ShowValue(false, 2)
        .OnValueChanged([application](float value) {
            if (auto* app = application.get()) {
                // The first move of the slider creates the FramesSlowdown object. Moving back to 0
                // leaves that object in place with a count of 0, which makes its LateUpdate return
                // early.
                FramesSlowdown::Instance(*app)->frames = ThrottleFrames(value);
            }
        });
    container.Separator();

    container.Label("TimeScale");
    // The range comes from the member, 0.01 to 10. The lower end stays above zero, so this slider
    // can slow time to a hundredth but not stop it.
    Named(container.FloatSlider(1.0f), "TimeScale Slider")
        .MinMax(m_minMaxSliderValue.x, m_minMaxSliderValue.y)
        .OnValueChanged([application](float scale) {
            if (auto* app = application.get()) {
                app->GetTime().SetTimeScale(scale);
            }
        });
    container.Separator();

    container.Label("Crash the game");
    // The crash callbacks capture nothing, so unlike the sliders they work without a resolved
    // application.
    container.Button("CRASH: AccessViolation")
        .OnClick([] { Diagnostics::ForceCrash(ForcedCrashCategory::AccessViolation); })
        .HideMenuOnClick();
    container.Button("CRASH: FatalError")
        .OnClick([] { Diagnostics::ForceCrash(ForcedCrashCategory::FatalError); })
        .HideMenuOnClick();
    container.Button("CRASH: PureVirtualFunction")
        .OnClick([] { Diagnostics::ForceCrash(ForcedCrashCategory::PureVirtualFunction); })
        .HideMenuOnClick();
}

}  // namespace GRVN::Utils::Cheat::DebugMenus
