/*
 * Links a transition's hooks to the scene loader's shared events for as long as the component is
 * enabled. Load and unload progress both go through HandleProgress, so within one enabling the
 * subclass is activated before it receives its first figure.
 */
#include "QModules/SceneLoader/ASceneTransition.h"

#include "QModules/SceneLoader/SceneLoader.h"

namespace QModules::SceneLoader {

void ASceneTransition::OnEnable() {
    // Cleared here and not on completion, so a second load during the same enabling brings
    // progress without a new activation.
    m_started = false;
    SceneLoader::OnGeneralSceneLoadProgressUpdate.Add(
        SceneLoader::GeneralSceneLoadProgress::From(this, &ASceneTransition::HandleProgress));
    SceneLoader::OnGeneralSceneUnloadProgressUpdate.Add(
        SceneLoader::GeneralSceneUnloadProgress::From(this, &ASceneTransition::HandleProgress));
    SceneLoader::OnLoadingComplete.Add(
        SceneLoader::LoadingComplete::From(this, &ASceneTransition::HandleLoadingComplete));
}

// The events belong to SceneLoader itself, not to this component, so each Add in OnEnable needs
// its matching Remove here.
void ASceneTransition::OnDisable() {
    SceneLoader::OnGeneralSceneLoadProgressUpdate.Remove(
        SceneLoader::GeneralSceneLoadProgress::From(this, &ASceneTransition::HandleProgress));
    SceneLoader::OnGeneralSceneUnloadProgressUpdate.Remove(
        SceneLoader::GeneralSceneUnloadProgress::From(this, &ASceneTransition::HandleProgress));
    SceneLoader::OnLoadingComplete.Remove(
        SceneLoader::LoadingComplete::From(this, &ASceneTransition::HandleLoadingComplete));
}

void ASceneTransition::HandleProgress(float progress) {
    if (!m_started) {
        m_started = true;
        ActivateTransition();
    }
    OnTransitionProgress(progress);
}

void ASceneTransition::HandleLoadingComplete(const std::string& /*sceneName*/) {
    DeactivateTransition();
}

}  // namespace QModules::SceneLoader
