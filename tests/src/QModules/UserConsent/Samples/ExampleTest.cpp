/*
 * Runs the sample screen against a consent module in a headless world and reads its labels after
 * stepping frames. Accepting the terms lets the screen fill in the identifier and run its start
 * routine once, and a reset takes the consent back. The labels need a frame to catch up, so each
 * check follows a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QModules/UserConsent/LegalTerms.h"
#include "QModules/UserConsent/Samples/Example.h"
#include "engine/ui/Text.h"
#include "src/Support/ConsentModuleFixture.h"

namespace QModules::UserConsent {
namespace {

TEST(ExampleTest, AFreshInstallShowsTheDefaultsThenTheTermsAnsweredAndAResetAsksAgain) {
    engine::testing::World world;
    ConsentTesting::ConsentModuleFixture fixture(world);
    auto module = fixture.MakeModule([] { return AdvertisingInfo{"9e0a-41c2", false}; });
    int32_t analyticsStarts = 0;
    auto screen = world.CreateGameObject("Example");
    Example::Labels labels{screen->AddComponent<engine::ui::Text>(), engine::Ref<engine::ui::Text>(),
                           engine::Ref<engine::ui::Text>()};
    labels.adsPersonalizationConsent = world.CreateGameObject("Ads")->AddComponent<engine::ui::Text>();
    labels.advertisingIdentifier = world.CreateGameObject("Id")->AddComponent<engine::ui::Text>();
    // The routine counts its runs through a reference to a local, so a second start would show up
    // as 2 below.
    screen->AddComponent<Example>(module, labels, [&analyticsStarts]() -> engine::Task<> {
        ++analyticsStarts;
        co_return;
    });

    world.StepFrames(2);
    EXPECT_EQ(labels.legalTermsConsent->GetText(), "Consent: False");
    EXPECT_EQ(labels.adsPersonalizationConsent->GetText(), "Consent: True");
    EXPECT_EQ(analyticsStarts, 0) << "the start routine waits for the terms";

    fixture.AcceptLegalTerms();
    world.StepFrames(1);
    EXPECT_EQ(labels.legalTermsConsent->GetText(), "Consent: True");
    EXPECT_EQ(labels.advertisingIdentifier->GetText(), "Advertising Identifier: 9e0a-41c2");
    EXPECT_EQ(analyticsStarts, 1);

    screen->GetComponent<Example>()->ResetConsent();
    world.StepFrames(1);
    EXPECT_EQ(labels.legalTermsConsent->GetText(), "Consent: False");
    // A module caches its first read of a choice, so a new one is made here to show that the reset
    // reached the store and not just the running module.
    EXPECT_FALSE(fixture.MakeModule()->legalTerms().consent()) << "the next start would ask again";
}

}  // namespace
}  // namespace QModules::UserConsent
