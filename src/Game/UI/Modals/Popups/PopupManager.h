#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "Game/UI/Modals/Popups/BasePopup.h"
#include "Game/UI/Modals/Popups/Data/CreatedPopup.h"
#include "Game/UI/Modals/Popups/Data/PopupInfo.h"
#include "Game/UI/Modals/Popups/Data/PopupType.h"
#include "Game/UI/Modals/Popups/Data/PopupsInfoSettings.h"
#include "Game/UI/Modals/Popups/Events/HidePopupEvent.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "Game/UI/Modals/Popups/PopupFactory.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Assets/IAssetReferenceService.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRef.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::UI::Modals::Popups {

// Owns every popup of the run. ShowPopupEvent loads the type's template through the popup
// factory, sets the popup up and shows it; HidePopupEvent hides, destroys and releases it. At
// most one popup per type exists (a slot is reserved while its template loads) and nothing is
// queued. The canvas is on while any popup is shown or loading; the background image follows
// the latest show request.
//
// A show whose template fails to load, has no BasePopup on its root, or faults is logged and
// undone: the slot is freed, a stray instance destroyed, the reference released, the canvas
// turned off when nothing else is open. A hide request for a popup still loading cancels its
// show; a popup that arrives after its show was cancelled or the manager disposed is destroyed
// and its reference released. A type's reference is released only once no popup of it is open
// or loading, because every load of one reference shares the same kept load.
class PopupManager : public engine::di::Injectable<PopupManager, engine::Component>,
                     public engine::di::IInitializable,
                     public engine::di::IDisposable {
public:
    using Interfaces = std::tuple<engine::di::IInitializable, engine::di::IDisposable>;

    void Construct(std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                   std::shared_ptr<QModules::EventsManager::IEventBus> eventBus,
                   std::shared_ptr<PopupFactory> popupFactory);

    // Turns the canvas off, reads the settings and starts listening.
    void Initialize() override;
    // Stops listening and destroys and releases every shown popup.
    void Dispose() override;

    // Settings given with the template; read at Initialize.
    void SetPopupsInfoSettings(std::shared_ptr<const Data::PopupsInfoSettings> settings) {
        m_popupsInfoSettings = std::move(settings);
    }
    void SetPopupsParent(engine::TransformRef popupsParent) { m_popupsParent = std::move(popupsParent); }
    void SetPopupCanvas(engine::Ref<engine::ui::Canvas> popupCanvas) { m_popupCanvas = std::move(popupCanvas); }
    void SetBackgroundImage(engine::Ref<engine::ui::Image> backgroundImage) {
        m_backgroundImage = std::move(backgroundImage);
    }

private:
    class PendingLoad;

    void ManageListeners(bool add);
    void OnShowPopupEvent(Events::ShowPopupEvent event);
    void OnHidePopupEvent(Events::HidePopupEvent event);
    // Steps of one show request; the bus's delivery returns at the first wait.
    engine::Task<> ShowPopupAsync(Events::ShowPopupEvent event);

    // Whether `request` still owns the reserved slot of the type.
    bool OwnsSlot(Data::PopupType popupType, uint64_t request) const;
    void FreeSlot(Data::PopupType popupType);
    // Destroys what a show request made that is not kept, and releases the reference when unused.
    void Discard(Data::PopupType popupType, const engine::assets::AssetReference& asset,
                 const engine::Ref<engine::GameObject>& instance);
    void UnloadPopup(Data::PopupType popupType, const engine::Ref<BasePopup>& popup);
    void ReleaseWhenUnused(Data::PopupType popupType, const engine::assets::AssetReference& asset);
    void DisableCanvasWhenEmpty();
    void SetCanvasEnabled(bool enabled);

    std::shared_ptr<const Data::PopupsInfoSettings> m_popupsInfoSettings;
    engine::TransformRef m_popupsParent;
    engine::Ref<engine::ui::Canvas> m_popupCanvas;
    engine::Ref<engine::ui::Image> m_backgroundImage;

    std::shared_ptr<Services::Assets::IAssetReferenceService> m_assetReferenceService;
    std::shared_ptr<QModules::EventsManager::IEventBus> m_eventBus;
    std::shared_ptr<PopupFactory> m_popupFactory;

    std::unordered_map<Data::PopupType, Data::PopupInfo> m_popupsInfo;
    // An empty value is a slot reserved for a popup that is still loading.
    std::unordered_map<Data::PopupType, engine::Ref<BasePopup>> m_instantiatedPopups;
    // The show request that reserved each loading slot.
    std::unordered_map<Data::PopupType, uint64_t> m_reservedBy;
    // Template loads under way per type, including those of cancelled shows.
    std::unordered_map<Data::PopupType, int32_t> m_loadsInFlight;
    uint64_t m_lastRequest = 0;
    bool m_listenersAdded = false;
};

}  // namespace GRVN::Game::UI::Modals::Popups
