/*
 * Creates one popup as a coroutine that loads its template, instantiates it under the parent and
 * picks the popup component from the root. The container and the parent are checked again after
 * the wait, as either may have gone meanwhile.
 */
#include "Game/UI/Modals/Popups/PopupFactory.h"

#include <memory>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "engine/assets/ObjectTemplate.h"

namespace GRVN::Game::UI::Modals::Popups {

// The info and the parent are taken by value, so they live on in the coroutine across the wait;
// the container is only a reference and must not be used after it.
engine::Task<Data::CreatedPopup> PopupFactory::CreatePopup(engine::di::Container& container, Data::PopupInfo popupInfo,
                                                           engine::TransformRef parent) {
    // The container may go while the template loads: only a weak handle crosses the wait.
    const std::weak_ptr<engine::di::Container> owner = container.weak_from_this();
    const std::shared_ptr<Services::Assets::IAssetReferenceService> assets =
        container.Resolve<Services::Assets::IAssetReferenceService>();
    if (!assets) {
        co_return Data::CreatedPopup{};
    }
    const std::shared_ptr<engine::assets::ObjectTemplate> popupTemplate =
        co_await assets->LoadAssetReferenceTask<engine::assets::ObjectTemplate>(popupInfo.asset);
    const std::shared_ptr<engine::di::Container> target = owner.lock();
    engine::Transform* parentTransform = parent.Get();
    if (!popupTemplate || !target || !parentTransform) {
        co_return Data::CreatedPopup{};
    }
    Data::CreatedPopup created;
    // The instance is recorded before the popup is looked up, so a caller can still destroy one
    // whose root has no BasePopup.
    created.instance = target->InstantiateTemplate(popupTemplate->templateName, parentTransform);
    if (engine::GameObject* root = created.instance.Get()) {
        created.popup = root->GetComponent<BasePopup>();
    }
    co_return created;
}

}  // namespace GRVN::Game::UI::Modals::Popups
