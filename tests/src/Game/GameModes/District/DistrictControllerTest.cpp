/*
 * Drives a DistrictController through a real event bus and checks what it tells the street
 * characters and which popup it asks for. The fixture's bots and its popup listener write to one
 * list of strings, so a single comparison covers both the content and the order of the reactions.
 * The tests send death and respawn events around Initialize and Dispose, then read that list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Characters/Main/Events/MainCharacterDiedEvent.h"
#include "Game/Characters/Main/Events/MainCharacterRespawnedEvent.h"
#include "Game/Characters/NPC/Spawner/IBotsBehaviourService.h"
#include "Game/GameModes/District/DistrictController.h"
#include "Game/UI/Modals/Popups/Events/ShowPopupEvent.h"
#include "QModules/EventsManager/EventBus.h"

namespace {

using GRVN::Game::Characters::Main::Events::MainCharacterDiedEvent;
using GRVN::Game::Characters::Main::Events::MainCharacterRespawnedEvent;
using GRVN::Game::GameModes::District::DistrictController;
using GRVN::Game::UI::Modals::Popups::Data::PopupType;
using GRVN::Game::UI::Modals::Popups::Events::ShowPopupEvent;

// The street characters as orders, in the order they were given.
class RecordingBots final : public GRVN::Game::Characters::NPC::Spawner::IBotsBehaviourService {
public:
    void RestoreWalkingAnimations() override { orders.emplace_back("walk"); }
    void ListenProjectiles(bool listen) override { orders.emplace_back(listen ? "hear" : "deaf"); }
    void SetCiviliansMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override {
        orders.push_back("civilians " + std::to_string(minAmount) + ".." + std::to_string(maxAmount));
    }
    void SetPoliceMoneyAmountToSpawnOnDeath(int32_t minAmount, int32_t maxAmount) override {
        orders.push_back("police " + std::to_string(minAmount) + ".." + std::to_string(maxAmount));
    }

    std::vector<std::string> orders;
};

class DistrictControllerTest : public ::testing::Test {
protected:
    DistrictControllerTest() {
        bus->AddListener<ShowPopupEvent>(
            QModules::EventsManager::IEventBus::Callback<ShowPopupEvent>([this](const ShowPopupEvent& shown) {
                // A GameOver popup with metadata or a background is recorded as "other popup", so
                // a wrong request fails the comparison instead of going unseen.
                bots->orders.push_back(
                    shown.popupType == PopupType::GameOver && !shown.metadata && !shown.showBackground ? "game over"
                                                                                                       : "other popup");
            }));
    }

    std::shared_ptr<DistrictController> Make(DistrictController::StreetMoney money = {}) {
        return std::make_shared<DistrictController>(bus, bots, money);
    }

    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<RecordingBots> bots = std::make_shared<RecordingBots>();
};

TEST_F(DistrictControllerTest, EachDeathDeafensTheStreetAndAsksForTheGameOverPopupUntilTheReturn) {
    auto controller = Make();
    controller->Initialize();
    // A second attach adds nothing: each death is handled once.
    controller->ManageListeners(true);

    bus->Send(MainCharacterDiedEvent{});
    bus->Send(MainCharacterDiedEvent{});
    // No respawn comes between the two deaths, yet the second gives the same three orders again. A
    // doubled subscription would give twelve entries instead of six.
    EXPECT_EQ(bots->orders, (std::vector<std::string>{"deaf", "walk", "game over", "deaf", "walk", "game over"}));
    bots->orders.clear();

    bus->Send(MainCharacterRespawnedEvent{});
    EXPECT_EQ(bots->orders, std::vector<std::string>{"hear"});
}

TEST_F(DistrictControllerTest, HearsNothingBeforeInitializeOrAfterDisposeOrDestruction) {
    auto controller = Make();
    bus->Send(MainCharacterDiedEvent{});
    controller->Initialize();
    controller->Dispose();
    controller->Dispose();
    bus->Send(MainCharacterDiedEvent{});
    controller->Initialize();
    // The controller is dropped while still attached, without Dispose. If the bus kept it alive,
    // the respawn below would add "hear".
    controller.reset();
    bus->Send(MainCharacterRespawnedEvent{});
    EXPECT_TRUE(bots->orders.empty());
}

TEST_F(DistrictControllerTest, HandsTheScenesStreetMoneyOverAtInitialize) {
    struct Case {
        DistrictController::StreetMoney money;
        std::vector<std::string> orders;
    };
    // The amounts are the civilians' minimum and maximum, then those of the police. A pair of
    // zeros gives no order, equal bounds such as 5 and 5 still do, and the civilians come first
    // when both are set.
    const std::vector<Case> cases{
        {{}, {}},
        {{10, 20, 0, 0}, {"civilians 10..20"}},
        {{0, 0, 5, 5}, {"police 5..5"}},
        {{10, 20, 20, 30}, {"civilians 10..20", "police 20..30"}},
    };
    for (const Case& testCase : cases) {
        // The cases share the fixture's bots, and the money orders are made during Initialize, so
        // the list has to be emptied before that call.
        bots->orders.clear();
        auto controller = Make(testCase.money);
        controller->Initialize();
        EXPECT_EQ(bots->orders, testCase.orders);
    }
}

}  // namespace
