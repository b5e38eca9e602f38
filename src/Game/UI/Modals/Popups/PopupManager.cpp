/*
 * Shows and hides popups on bus events, using a table of slots by popup type. A show request
 * reserves the slot under a number of its own, waits for the factory, and asks again whether it
 * still owns the slot after the steps during which other code can run; if not, it throws away what
 * it made. A hide request frees the slot, which is also how it cancels a load. A template's
 * reference is released by a single test on the slots and the load counts, so these are brought up
 * to date before that test is made.
 */
#include "Game/UI/Modals/Popups/PopupManager.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Utils/Logger/GRVNLogger.h"
#include "engine/async/ExceptionText.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Game::UI::Modals::Popups {
namespace {

using Data::PopupType;
using QModules::EventsManager::IEventBus;

// The type's name, or its number when it has none.
std::string PopupTypeName(PopupType popupType) {
    const std::string_view name = engine::EnumToString(popupType);
    return name.empty() ? std::to_string(static_cast<int32_t>(popupType)) : std::string(name);
}

void LogForType(void (*log)(const GRVNLogger::MessageFunction&), std::string_view text, PopupType popupType) {
    // The text is filled in first and then passed as an argument, not as a format, so braces in
    // the finished message do no harm. The lambda refers to this function's parameters, so the
    // logger has to run it before it returns.
    log([&] { return fmt::format("[PopupManager] {}", fmt::format(fmt::runtime(text), PopupTypeName(popupType))); });
}

}  // namespace

// Counts one template load of a show request while it is under way. When the request's task
// ends without reaching Finish (its load was released, which cancels it), the request is undone
// quietly, unless the manager itself is gone or going.
class PopupManager::PendingLoad {
public:
    PendingLoad(PopupManager& manager, PopupType popupType, uint64_t request, engine::assets::AssetReference asset)
        : m_manager(manager.GetRefAs<PopupManager>()),
          m_popupType(popupType),
          m_request(request),
          m_asset(std::move(asset)) {
        // Counted before the wait begins, so a hide request that comes during the load sees it and
        // leaves the reference loaded.
        ++manager.m_loadsInFlight[popupType];
    }
    PendingLoad(const PendingLoad&) = delete;
    PendingLoad& operator=(const PendingLoad&) = delete;

    // Does nothing after a normal Finish. Otherwise the load is counted off first, because Discard
    // keeps the reference while a load is counted. The slot is freed only if it is still this
    // request's: a hide and a second show may have reserved it anew.
    ~PendingLoad() {
        PopupManager* manager = Manager();
        if (m_finished || !manager) {
            return;
        }
        Finish();
        if (manager->OwnsSlot(m_popupType, m_request)) {
            manager->FreeSlot(m_popupType);
        }
        manager->Discard(m_popupType, m_asset, {});
    }

    void Finish() {
        PopupManager* manager = Manager();
        if (m_finished || !manager) {
            return;
        }
        m_finished = true;
        const auto loads = manager->m_loadsInFlight.find(m_popupType);
        // The entry is erased at zero because ReleaseWhenUnused only asks whether one exists. With
        // two loads of a type, the first Finish leaves 1 and the second removes the entry.
        if (loads != manager->m_loadsInFlight.end() && --loads->second <= 0) {
            manager->m_loadsInFlight.erase(loads);
        }
    }

private:
    PopupManager* Manager() const {
        PopupManager* manager = m_manager.Get();
        return manager && !manager->IsDestroyed() ? manager : nullptr;
    }

    engine::Ref<PopupManager> m_manager;
    PopupType m_popupType;
    uint64_t m_request;
    // A copy of its own, since Dispose may clear m_popupsInfo while the load is under way.
    engine::assets::AssetReference m_asset;
    bool m_finished = false;
};

void PopupManager::Construct(std::shared_ptr<Services::Assets::IAssetReferenceService> assetReferenceService,
                             std::shared_ptr<IEventBus> eventBus, std::shared_ptr<PopupFactory> popupFactory) {
    m_assetReferenceService = std::move(assetReferenceService);
    m_eventBus = std::move(eventBus);
    m_popupFactory = std::move(popupFactory);
}

void PopupManager::Initialize() {
    SetCanvasEnabled(false);
    m_popupsInfo.clear();
    if (m_popupsInfoSettings) {
        for (const Data::PopupInfo& info : m_popupsInfoSettings->popups) {
            // When the settings list a type twice, the later entry wins.
            m_popupsInfo.insert_or_assign(info.popupType, info);
        }
    }
    // m_loadsInFlight is left alone: loads begun before an earlier Dispose are still counted
    // there, and each counts itself off when it ends.
    m_instantiatedPopups.clear();
    m_reservedBy.clear();
    ManageListeners(true);
}

void PopupManager::Dispose() {
    ManageListeners(false);
    // Loading slots are dropped; what their loads bring is destroyed when it arrives.
    const auto instantiated = std::exchange(m_instantiatedPopups, {});
    // With no owners left, OwnsSlot turns false for the shows still waiting, which makes them
    // discard their popups.
    m_reservedBy.clear();
    for (const auto& [popupType, popup] : instantiated) {
        if (popup) {
            UnloadPopup(popupType, popup);
        }
    }
    // Cleared last, because UnloadPopup finds the asset to release in this table.
    m_popupsInfo.clear();
}

void PopupManager::ManageListeners(bool add) {
    // A repeated call with the same value changes nothing, so listeners are not added twice.
    // Without a bus the flag keeps its value too.
    if (m_listenersAdded == add || !m_eventBus) {
        return;
    }
    m_listenersAdded = add;
    const auto onShow = IEventBus::Callback<Events::ShowPopupEvent>::From(this, &PopupManager::OnShowPopupEvent);
    const auto onHide = IEventBus::Callback<Events::HidePopupEvent>::From(this, &PopupManager::OnHidePopupEvent);
    if (add) {
        m_eventBus->AddListener<Events::ShowPopupEvent>(onShow);
        m_eventBus->AddListener<Events::HidePopupEvent>(onHide);
    } else {
        m_eventBus->RemoveListener<Events::ShowPopupEvent>(onShow);
        m_eventBus->RemoveListener<Events::HidePopupEvent>(onHide);
    }
}

void PopupManager::OnShowPopupEvent(Events::ShowPopupEvent event) {
    // Runs on unobserved; it reports its own failures.
    ShowPopupAsync(std::move(event));
}

engine::Task<> PopupManager::ShowPopupAsync(Events::ShowPopupEvent event) {
    const PopupType popupType = event.popupType;
    const auto info = m_popupsInfo.find(popupType);
    if (info == m_popupsInfo.end()) {
        LogForType(&GRVNLogger::LogError, "OnShowPopupEvent: popupType {} not found in m_popupsInfo", popupType);
        co_return;
    }
    // A reserved slot counts as well, so a second show during the load is refused with this
    // warning.
    if (m_instantiatedPopups.contains(popupType)) {
        LogForType(&GRVNLogger::LogWarning, "OnShowPopupEvent: popupType {} is already instantiated", popupType);
        co_return;
    }
    // The number tells two shows of one type apart. Say a show takes 1, a hide frees the slot and
    // a new show takes 2: when load 1 arrives, OwnsSlot compares 2 with 1, and the first popup is
    // discarded without touching the second's slot.
    const uint64_t request = ++m_lastRequest;
    m_instantiatedPopups.emplace(popupType, engine::Ref<BasePopup>());
    m_reservedBy.insert_or_assign(popupType, request);
    SetCanvasEnabled(true);
    if (engine::ui::Image* background = m_backgroundImage.Get()) {
        background->SetEnabled(event.showBackground);
    }

    // Copied because Dispose may clear the table during the wait, which would leave the iterator
    // dangling.
    const Data::PopupInfo popupInfo = info->second;
    PendingLoad load(*this, popupType, request, popupInfo.asset);
    Data::CreatedPopup created;
    std::optional<std::string> failure;
    try {
        created = co_await m_popupFactory->Create(popupInfo, m_popupsParent);
    } catch (...) {
        // The text is only kept here, so a failed load also passes through Finish and the
        // ownership test, and a failure of a cancelled show is not logged as an error.
        failure = engine::detail::ExceptionText(std::current_exception());
    }
    load.Finish();

    if (!OwnsSlot(popupType, request)) {
        // Hidden while loading, or the manager was disposed.
        Discard(popupType, popupInfo.asset, created.instance);
        co_return;
    }
    if (failure || !created.popup) {
        if (failure) {
            GRVNLogger::LogError([&] {
                return fmt::format("[PopupManager] OnShowPopupEvent: popupType {} could not be created: {}",
                                   PopupTypeName(popupType), *failure);
            });
        } else if (created.instance) {
            LogForType(&GRVNLogger::LogError, "OnShowPopupEvent: popupType {} has no BasePopup on its template's root",
                       popupType);
        } else {
            LogForType(&GRVNLogger::LogError, "OnShowPopupEvent: popupType {} could not be instantiated", popupType);
        }
        // The slot goes before Discard, since both the release and the switching off of the canvas
        // look for slots still taken.
        FreeSlot(popupType);
        Discard(popupType, popupInfo.asset, created.instance);
        co_return;
    }

    if (BasePopup* popup = created.popup.Get()) {
        popup->Setup(event.metadata);
    }
    bool stored = false;
    // A hide request heard while the popup sets itself up cancels the show like one heard while
    // it loads.
    if (BasePopup* popup = created.popup.Get(); popup && OwnsSlot(popupType, request)) {
        // Registered before its OnShown runs.
        popup->Show([&] {
            // Ownership is tested once more at the moment of storing. Dropping the reservation
            // turns the slot into that of a shown popup: OwnsSlot is false from here on, and the
            // slot is left to a hide or Dispose. The callback writes to locals, so it must run
            // before Show returns.
            if (OwnsSlot(popupType, request)) {
                m_reservedBy.erase(popupType);
                m_instantiatedPopups.insert_or_assign(popupType, created.popup);
                stored = true;
            }
        });
    }
    if (!stored) {
        Discard(popupType, popupInfo.asset, created.instance);
    }
}

void PopupManager::OnHidePopupEvent(Events::HidePopupEvent event) {
    const PopupType popupType = event.popupType;
    const auto info = m_popupsInfo.find(popupType);
    if (info == m_popupsInfo.end()) {
        LogForType(&GRVNLogger::LogError, "OnHidePopupEvent: popupType {} not found in m_popupsInfo", popupType);
        return;
    }
    const auto entry = m_instantiatedPopups.find(popupType);
    if (entry == m_instantiatedPopups.end()) {
        LogForType(&GRVNLogger::LogWarning, "OnHidePopupEvent: popupType {} is not instantiated", popupType);
        return;
    }
    // Copied, because the table entry may change or vanish while the popup hides.
    const engine::Ref<BasePopup> popup = entry->second;
    BasePopup* shown = popup.Get();
    if (!shown || shown->IsDestroyed()) {
        // Still loading: the show is cancelled and its popup destroyed when it arrives. Or the
        // popup was destroyed by someone else: only its slot and reference are left.
        FreeSlot(popupType);
        // For a cancelled load this releases nothing, as the load is still counted; the show's own
        // Discard does it on arrival. For a popup destroyed elsewhere, with no load left, the
        // reference goes now.
        ReleaseWhenUnused(popupType, info->second.asset);
        DisableCanvasWhenEmpty();
        return;
    }
    // What follows is the hide's completion; it runs once Hide has returned, since it destroys
    // the popup.
    shown->Hide();
    // The table is searched afresh, since code run by Hide may have changed it. Comparing the
    // references keeps a newer popup of the same type in its slot.
    if (const auto current = m_instantiatedPopups.find(popupType);
        current != m_instantiatedPopups.end() && current->second == popup) {
        m_instantiatedPopups.erase(current);
    }
    UnloadPopup(popupType, popup);
    DisableCanvasWhenEmpty();
}

bool PopupManager::OwnsSlot(PopupType popupType, uint64_t request) const {
    const auto owner = m_reservedBy.find(popupType);
    return owner != m_reservedBy.end() && owner->second == request;
}

void PopupManager::FreeSlot(PopupType popupType) {
    m_instantiatedPopups.erase(popupType);
    m_reservedBy.erase(popupType);
}

void PopupManager::Discard(PopupType popupType, const engine::assets::AssetReference& asset,
                           const engine::Ref<engine::GameObject>& instance) {
    // The instance is empty when the load brought nothing or was cancelled; the reference and the
    // canvas still need their turn then.
    if (engine::GameObject* stray = instance.Get(); stray && !stray->IsDestroyed()) {
        App().Scenes().Destroy(*stray);
    }
    ReleaseWhenUnused(popupType, asset);
    DisableCanvasWhenEmpty();
}

void PopupManager::UnloadPopup(PopupType popupType, const engine::Ref<BasePopup>& popup) {
    const auto info = m_popupsInfo.find(popupType);
    // Without an entry nothing is destroyed either, so callers need m_popupsInfo still filled.
    if (info == m_popupsInfo.end()) {
        return;
    }
    if (BasePopup* shown = popup.Get(); shown && !shown->GetGameObject().IsDestroyed()) {
        App().Scenes().Destroy(shown->GetGameObject());
    }
    ReleaseWhenUnused(popupType, info->second.asset);
}

void PopupManager::ReleaseWhenUnused(PopupType popupType, const engine::assets::AssetReference& asset) {
    // Both tests matter: a cancelled load has no slot but still counts, and a shown popup has a
    // slot but no load. Releasing on one alone could take the template from the other.
    if (m_assetReferenceService && !m_instantiatedPopups.contains(popupType) && !m_loadsInFlight.contains(popupType)) {
        m_assetReferenceService->UnloadAssetReference(asset);
    }
}

void PopupManager::DisableCanvasWhenEmpty() {
    // Reserved slots keep the canvas on too, so hiding one popup does not switch it off under
    // another that is still loading.
    if (m_instantiatedPopups.empty()) {
        SetCanvasEnabled(false);
    }
}

void PopupManager::SetCanvasEnabled(bool enabled) {
    if (engine::ui::Canvas* canvas = m_popupCanvas.Get()) {
        canvas->SetEnabled(enabled);
    }
}

}  // namespace GRVN::Game::UI::Modals::Popups
