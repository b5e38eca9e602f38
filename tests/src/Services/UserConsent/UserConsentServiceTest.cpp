/*
 * Runs the consent step against a module made by the fixture and checks when its task completes,
 * what it logs and how it fails. The task stays pending until the legal terms are accepted, and a
 * later run completes at once. A module made without its settings yields a faulted task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/UserConsent/UserConsentService.h"
#include "src/Support/ConsentModuleFixture.h"

namespace GRVN::Services::UserConsent {
namespace {

// The game logger's lines of the consent step, without their time stamps.
std::vector<std::string> StepLines(const engine::testing::LogCapture& logs) {
    std::vector<std::string> lines;
    for (const std::string& line : logs.Lines(engine::LogLevel::Info)) {
        for (const char* text : {"[UserConsentInitialization]", "UserConsent: isTrackingAllowed"}) {
            // Cutting from the match onwards drops whatever the logger put in front; lines with
            // neither text are skipped.
            if (const std::size_t at = line.find(text); at != std::string::npos) {
                lines.push_back(line.substr(at));
            }
        }
    }
    return lines;
}

TEST(UserConsentServiceTest, WaitsForTheTermsThenLogsWhetherTrackingIsAllowed) {
    // Each pass builds its own world, so neither the accepted terms nor the captured log of the
    // first reaches the second.
    for (const bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "ad tracking limited" : "ad tracking allowed");
        engine::testing::World world;
        ConsentTesting::ConsentModuleFixture consent(world);
        UserConsentService service(consent.MakeModule([limited] {
            return QModules::UserConsent::AdvertisingInfo{"1f3e-aa", limited};
        }));
        engine::Task<> step = service.Initialize();
        // Two frames pass without an acceptance, so a step that merely waited for time to go by
        // would be complete here.
        world.StepFrames(2);
        EXPECT_FALSE(step.IsCompleted());
        consent.AcceptLegalTerms();
        EXPECT_TRUE(step.IsCompletedSuccessfully());
#ifdef GRVN_DEVELOPMENT_BUILD
        // The logged value is the opposite of the flag: limited = true gives "False".
        EXPECT_EQ(StepLines(world.Logs()),
                  (std::vector<std::string>{
                      "[UserConsentInitialization] Initializing...",
                      limited ? "UserConsent: isTrackingAllowed: False" : "UserConsent: isTrackingAllowed: True",
                      "[UserConsentInitialization] Initialization finished."}));
#endif
        // A second step repeats itself without the popup once the terms are accepted.
        engine::Task<> again = service.Initialize();
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        EXPECT_FALSE(consent.LegalTermsPopup());
    }
}

TEST(UserConsentServiceTest, AModuleWithoutItsSettingsFaultsTheStep) {
    engine::testing::World world;
    ConsentTesting::ConsentModuleFixture consent(world, /*withSettings=*/false);
    UserConsentService service(consent.MakeModule());
    engine::Task<> step = service.Initialize();
    EXPECT_TRUE(step.IsFaulted());
    // Reading the result of a faulted task throws the error that ended it.
    EXPECT_THROW(step.Result(), std::runtime_error);
}

}  // namespace
}  // namespace GRVN::Services::UserConsent
