/*
 * Binds the start-up processor under its interfaces, as a single instance.
 */
#include "Init/Installers/InitInstaller.h"

#include "Init/InitProcessor.h"
#include "Project/IDebugProcessor.h"
#include "Project/StartUpScene.h"
#include "Services/Analytics/IAnalyticsService.h"
#include "Services/UserConsent/UserConsentService.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Container.h"

namespace GRVN::Init::Installers {

void InitInstaller::InstallBindings(engine::di::Container& container) {
    // NonLazy has the container create the processor although no other binding here asks for it;
    // otherwise the start-up sequence might never begin.
    container.BindInterfacesTo<InitProcessor>().AsSingle().NonLazy();
}

}  // namespace GRVN::Init::Installers
