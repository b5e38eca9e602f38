#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace QModules::SceneLoader {

// A loading screen that follows the scene loader: while enabled, the first overall load or
// unload progress update activates it, every update reports the figure, and each completed load
// request deactivates it. It activates only once per enabling; a completed unload request does
// not deactivate it. A subclass that overrides OnEnable or OnDisable calls these first.
class ASceneTransition : public engine::Behaviour {
protected:
    virtual void ActivateTransition() = 0;
    // `progress` in percent.
    virtual void OnTransitionProgress(float progress) = 0;
    virtual void DeactivateTransition() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleProgress(float progress);
    void HandleLoadingComplete(const std::string& sceneName);

    bool m_started = false;
};

}  // namespace QModules::SceneLoader
