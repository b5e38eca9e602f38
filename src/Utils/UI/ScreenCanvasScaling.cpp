/*
 * Gives a root canvas the shared scaling settings. With Expand the smaller ratio wins: a 1080 by
 * 2400 screen has ratios 1 and 1.25, so the scale is 1 and the canvas becomes 2400 units high.
 */
#include "Utils/UI/ScreenCanvasScaling.h"

#include "engine/core/GameObject.h"

namespace GRVN::Utils::UI {

engine::ui::CanvasScaler::Settings ScreenCanvasScaling::Settings() {
    engine::ui::CanvasScaler::Settings settings;
    settings.scaleMode = engine::ui::CanvasScaleMode::ScaleWithScreenSize;
    settings.referenceResolution = REFERENCE_RESOLUTION;
    settings.screenMatch = engine::ui::CanvasScreenMatch::Expand;
    return settings;
}

engine::Ref<engine::ui::CanvasScaler> ScreenCanvasScaling::AddTo(engine::GameObject& canvasObject) {
    auto scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
    scaler->SetSettings(Settings());
    return scaler;
}

}  // namespace GRVN::Utils::UI
