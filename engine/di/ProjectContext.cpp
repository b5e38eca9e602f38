/*
 * Fills the project container with the application's own services as ready instances, and points
 * its hierarchy lookups and its injection at the object this context sits on.
 */
#include "engine/di/ProjectContext.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"

namespace engine::di {
namespace {

// The application owns its services and outlives every container: the handles own nothing.
template <typename T>
std::shared_ptr<T> Unowned(T& service) {
    // The aliasing constructor over an empty shared_ptr gives a pointer with no control block, so
    // dropping the last copy never deletes the service.
    return std::shared_ptr<T>(std::shared_ptr<T>(), &service);
}

}  // namespace

void ProjectContext::PrepareContainer(Container& container) {
    container.SetHierarchy(GetGameObject());
    Application& application = App();
    container.Bind<Application>().FromInstance(Unowned(application));
    container.Bind<Time>().FromInstance(Unowned(application.GetTime()));
    container.Bind<Clock>().FromInstance(Unowned(application.GetClock()));
    container.Bind<Random>().FromInstance(Unowned(application.GetRandom()));
    container.Bind<SceneManager>().FromInstance(Unowned(application.Scenes()));
    container.Bind<TemplateRegistry>().FromInstance(Unowned(application.Templates()));
}

void ProjectContext::InjectHierarchy(Container& container) {
    container.InjectGameObject(GetGameObject());
}

}  // namespace engine::di
