/*
 * Passes ready-made services to the container as existing instances: nothing is built here, and a
 * resolve gives back the shared object that came in through `Services`. The project installer
 * relies on this step, since its consent module resolves the settings store and the packaged
 * resources.
 */
#include "Project/Installers/EngineServicesInstaller.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"
#include "engine/di/ContractBinder.h"
#include "engine/input/TouchInput.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/storage/ISettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiEventRouter.h"

namespace GRVN::Project::Installers {

void EngineServicesInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<engine::assets::Resources>().FromInstance(m_services.resources);
    container.Bind<engine::assets::Addressables>().FromInstance(m_services.addressables);
    // Bound under the interface, not a concrete store, so code that resolves it depends on
    // `ISettingsStore` alone.
    container.Bind<engine::storage::ISettingsStore>().FromInstance(m_services.settingsStore);
    container.Bind<engine::platform::Haptics>().FromInstance(m_services.haptics);
    container.Bind<engine::tween::TweenManager>().FromInstance(m_services.tweens);
    container.Bind<engine::platform::Screen>().FromInstance(m_services.screen);
    container.Bind<engine::input::TouchInput>().FromInstance(m_services.touches);
    container.Bind<engine::ui::UiEventRouter>().FromInstance(m_services.router);
}

}  // namespace GRVN::Project::Installers
