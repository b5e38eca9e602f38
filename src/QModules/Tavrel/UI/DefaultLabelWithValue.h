#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace Tavrel::UI {

// The label-with-value template's component: a key text and a value text, with the engine's
// start and per-frame calls forwarded to the plain object that drives it
// (Tavrel::DefaultLabelWithValue<T>).
class DefaultLabelWithValue : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> keyText;
    engine::Ref<engine::ui::Text> valueText;
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Start() override {
        if (auto callback = onStart) {
            callback();
        }
    }
    void Update() override {
        if (auto callback = onUpdate) {
            callback();
        }
    }
};

}  // namespace Tavrel::UI
