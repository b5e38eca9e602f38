/*
 * Ties the local player's death and return to the behaviour of the street characters. Initialize
 * first hands over the configured money ranges and then registers two handlers on the event bus;
 * from there on the work is done by those handlers. ManageListeners is the one place that adds or
 * removes them, and m_listenersAdded records which state holds.
 */
#include "Game/GameModes/District/DistrictController.h"

#include <utility>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "QModules/EventsManager/IEventBus.h"

namespace GRVN::Game::GameModes::District {

using Characters::Main::Events::MainCharacterDiedEvent;
using Characters::Main::Events::MainCharacterRespawnedEvent;
using QModules::EventsManager::IEventBus;

DistrictController::DistrictController(
    std::shared_ptr<IEventBus> eventBus,
    std::shared_ptr<Characters::NPC::Spawner::IBotsBehaviourService> botsBehaviourService, StreetMoney streetMoney)
    : m_eventBus(std::move(eventBus)),
      m_botsBehaviourService(std::move(botsBehaviourService)),
      m_streetMoney(streetMoney) {}

// The bus holds callbacks on this object: they must not outlive it.
DistrictController::~DistrictController() {
    ManageListeners(false);
}

void DistrictController::Initialize() {
    // The maximum alone decides: a range of 0 to 10 is handed over, while a minimum of 5 with a
    // maximum of 0 is not. Civilians and police are decided separately.
    if (m_streetMoney.civiliansMax > 0) {
        m_botsBehaviourService->SetCiviliansMoneyAmountToSpawnOnDeath(m_streetMoney.civiliansMin,
                                                                      m_streetMoney.civiliansMax);
    }
    if (m_streetMoney.policeMax > 0) {
        m_botsBehaviourService->SetPoliceMoneyAmountToSpawnOnDeath(m_streetMoney.policeMin, m_streetMoney.policeMax);
    }
    ManageListeners(true);
}

// The destructor makes the same call, so destruction after Dispose finds the flag already false
// and does nothing more.
void DistrictController::Dispose() {
    ManageListeners(false);
}

void DistrictController::ManageListeners(bool add) {
    if (add == m_listenersAdded) {
        return;
    }
    m_listenersAdded = add;
    // Adding and removing both build the callback anew from the same object and method, so removal
    // relies on the bus matching two such callbacks as equal. Changing the method for one side
    // only would leave a listener behind.
    const auto died = IEventBus::Callback<MainCharacterDiedEvent>::From(this, &DistrictController::OnMainCharacterDied);
    const auto respawned =
        IEventBus::Callback<MainCharacterRespawnedEvent>::From(this, &DistrictController::OnMainCharacterRespawned);
    if (add) {
        m_eventBus->AddListener<MainCharacterDiedEvent>(died);
        m_eventBus->AddListener<MainCharacterRespawnedEvent>(respawned);
    } else {
        m_eventBus->RemoveListener<MainCharacterDiedEvent>(died);
        m_eventBus->RemoveListener<MainCharacterRespawnedEvent>(respawned);
    }
}

void DistrictController::OnMainCharacterDied(const MainCharacterDiedEvent& /*event*/) {
    m_botsBehaviourService->ListenProjectiles(false);
    m_botsBehaviourService->RestoreWalkingAnimations();
    m_eventBus->Send(
        UI::Modals::Popups::Events::ShowPopupEvent(UI::Modals::Popups::Data::PopupType::GameOver, nullptr, false));
}

// Reverses only the first step of the death handler; the walking animations and the popup are not
// touched here.
void DistrictController::OnMainCharacterRespawned(const MainCharacterRespawnedEvent& /*event*/) {
    m_botsBehaviourService->ListenProjectiles(true);
}

}  // namespace GRVN::Game::GameModes::District
