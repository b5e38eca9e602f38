/*
 * Checks which requests the vibration service sends by reading them back from the haptics object
 * that records them. One test walks a table of types and platforms, the other covers initialising,
 * cancelling and switching vibration off and on. Initialize leaves a request of its own in the
 * record, so the record is cleared before patterns are compared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Services/Vibrations/VibrationService.h"
#include "engine/platform/Haptics.h"

namespace {

using engine::platform::Haptics;
using engine::platform::HapticsRequest;
using engine::platform::HapticsRequestKind;
using GRVN::Services::Vibrations::VibrationService;
using GRVN::Services::Vibrations::VibrationType;
using Requests = std::vector<HapticsRequest>;

// One row of the table: the type asked for, whether the service is built as mobile, and the exact
// requests expected, empty where nothing may play.
struct MappingCase {
    VibrationType type;
    bool mobile;
    Requests requests;
};

TEST(VibrationServiceTest, EachTypePlaysItsPattern) {
    // Pop depends on the platform: a single 20 ms pulse on mobile, no request at all elsewhere.
    const HapticsRequest pop{HapticsRequestKind::Single, std::chrono::milliseconds(20)};
    const std::vector<MappingCase> cases = {
        {VibrationType::Default, false, {{HapticsRequestKind::Default, {}}}},
        {VibrationType::Peek, false, {{HapticsRequestKind::Peek, {}}}},
        {VibrationType::Nope, false, {{HapticsRequestKind::Nope, {}}}},
        {VibrationType::Pop, true, {pop}},
        {VibrationType::Pop, false, {}},
        {VibrationType::None, true, {}},
        {static_cast<VibrationType>(99), true, {}},
    };
    for (const MappingCase& c : cases) {
        const auto haptics = std::make_shared<Haptics>();
        VibrationService service(haptics, c.mobile);
        service.Initialize();
        ASSERT_TRUE(haptics->IsInitialized());
        haptics->ClearRequests();
        service.Vibrate(c.type);
        EXPECT_EQ(haptics->Requests(), c.requests)
            << engine::EnumToString(c.type) << (c.mobile ? " on a phone" : " on a desktop");
    }
}

TEST(VibrationServiceTest, InitialisesThePluginOnceAndDisabledDoesNothing) {
    const auto haptics = std::make_shared<Haptics>();
    VibrationService service(haptics, true);
    EXPECT_TRUE(service.IsEnabled());
    service.Initialize();
    service.Cancel();
    EXPECT_EQ(haptics->Requests(), (Requests{{HapticsRequestKind::Init, {}}, {HapticsRequestKind::Cancel, {}}}));

    haptics->ClearRequests();
    service.EnableVibration(false);
    for (VibrationType type : {VibrationType::Default, VibrationType::Pop, VibrationType::Peek, VibrationType::Nope}) {
        service.Vibrate(type);
    }
    service.Cancel();
    // Cancel is silent too while disabled, although it sent a request above.
    EXPECT_TRUE(haptics->Requests().empty());

    service.EnableVibration(true);
    service.Vibrate(VibrationType::Peek);
    // Exactly one request means that enabling again does not repeat Init.
    EXPECT_EQ(haptics->Requests().size(), 1u);
}

}  // namespace
