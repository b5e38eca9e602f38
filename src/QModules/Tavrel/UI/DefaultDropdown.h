#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Dropdown;
}

namespace Tavrel::UI {

// The dropdown template's component: holds the UI dropdown and forwards the engine's start and
// per-frame calls and the selection changes (wired in the template to OnSelectedIndexChanged)
// to the plain object that drives it (Tavrel::DefaultDropdown<T>).
class DefaultDropdown : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Dropdown> dropdown;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void(int32_t)> onIndexChanged;

    void OnSelectedIndexChanged(int32_t newIndex) {
        if (auto callback = onIndexChanged) {
            callback(newIndex);
        }
    }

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
