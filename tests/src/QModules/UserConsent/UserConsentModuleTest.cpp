/*
 * Tests the consent module from stored values up to popups, tracking events and the advertising
 * identifier. Most tests make a module from the shared fixture, show a popup, answer it through
 * the fixture and then compare the module's state with the settings store. A module remembers the
 * consent it has read, so tests make a new module over the same store to stand for the next run of
 * the game. Popups that the fixture answers finish their task without a frame step, while the real
 * legal terms popup needs time for its clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "QModules/Analytics/ATrackerAsset.h"
#include "QModules/UserConsent/AAdvertisingIdentifier.h"
#include "QModules/UserConsent/AConsentArea.h"
#include "QModules/UserConsent/LegalTerms.h"
#include "QModules/UserConsent/PersonalizedAds.h"
#include "QModules/UserConsent/UserConsentTracker.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "src/Support/ConsentModuleFixture.h"

namespace QModules::UserConsent {
namespace {

using Analytics::PropertyMap;
using Analytics::PropertyValue;
using ConsentTesting::ConsentModuleFixture;

// Holds its own copies, because the handler is given a string view and a pointer that need not
// stay valid after the call.
struct Tracked {
    std::string name;
    PropertyMap data;
};

// Hears what trackers report, as the analytics module would.
class TrackedEvents {
public:
    // The event is static and shared by the trackers, so events reach this object whichever module
    // reports them. The delegate is bound to this object's address, which is why copying is
    // deleted.
    TrackedEvents() {
        Analytics::ATrackerAsset<>::onEventTracked.Add(
            engine::Delegate<std::string_view, const PropertyMap*, Analytics::ETrackingEndpoint>::From(
                this, &TrackedEvents::On));
    }
    // Without this the static event would keep calling a destroyed object in later tests. It
    // clears the event as a whole, so two of these objects should not be alive at once.
    ~TrackedEvents() { Analytics::ATrackerAsset<>::onEventTracked.Clear(); }
    TrackedEvents(const TrackedEvents&) = delete;
    TrackedEvents& operator=(const TrackedEvents&) = delete;

    // An event without data is recorded with an empty map, so tests can compare properties without
    // a null check.
    void On(std::string_view name, const PropertyMap* data, Analytics::ETrackingEndpoint endPoint) {
        EXPECT_EQ(endPoint, Analytics::ETrackingEndpoint::AMPLITUDE);
        events.push_back({std::string(name), data ? *data : PropertyMap()});
    }

    std::vector<Tracked> events;
};

// Builds an expected map in one expression, so that a comparison covers the whole set of
// properties and an extra or missing key fails too.
PropertyMap Properties(std::initializer_list<std::pair<const char*, PropertyValue>> entries) {
    PropertyMap map;
    for (const auto& [key, value] : entries) {
        map.Add(key, value);
    }
    return map;
}

class UserConsentModuleTest : public ::testing::Test {
protected:
    // Shows the area's popup and answers it as the player would.
    EConsent Answer(AConsentArea& area, EConsent answer) {
        // The popup has to be showing before it can be answered, so the task is started first and
        // its result read after the close. Result() is reached without a frame step, which relies
        // on the answer completing the task at once.
        engine::Task<EConsent> shown = area.ShowPopupWithResult();
        // The legal terms have a popup of their own with nothing but an accept path, so they can't
        // go through Answered(), which serves the other areas.
        if (dynamic_cast<LegalTerms*>(&area) != nullptr) {
            EXPECT_EQ(answer, EConsent::ACCEPT) << "the legal terms can only be accepted";
            fixture.AcceptLegalTerms();
        } else {
            fixture.Answered()->Close(answer);
        }
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        return shown.Result();
    }

    // The world is declared first because the fixture is built from it and must be destroyed
    // before it.
    engine::testing::World world;
    ConsentModuleFixture fixture{world};
};

TEST_F(UserConsentModuleTest, ConsentValues) {
    struct Case {
        const char* name;
        bool legalTerms;
        std::optional<int32_t> stored;
        std::optional<EConsent> answer;
        bool consent;
        std::optional<int32_t> storedAfter;
    };
    // With nothing stored the defaults differ: false for the legal terms, true for personalised
    // ads. A stored 2 reads as false for both, so consent is not simply any value other than zero.
    // CANCEL writes nothing: on a fresh install the key stays absent and the default true holds,
    // and after a stored 0 the choice remains false.
    const Case cases[] = {
        {"legal terms, fresh", true, std::nullopt, std::nullopt, false, std::nullopt},
        {"personalised ads, fresh", false, std::nullopt, std::nullopt, true, std::nullopt},
        {"legal terms, accepted", true, std::nullopt, EConsent::ACCEPT, true, 1},
        {"legal terms, stored 2", true, 2, std::nullopt, false, 2},
        {"personalised ads, stored 2", false, 2, std::nullopt, false, 2},
        {"personalised ads, denied", false, std::nullopt, EConsent::DENY, false, 0},
        {"personalised ads, cancelled on a fresh install", false, std::nullopt, EConsent::CANCEL, true, std::nullopt},
        {"personalised ads, cancelled after a denial", false, 0, EConsent::CANCEL, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives each case, so it is emptied first. The new module drops the consent
        // cached by the case before.
        fixture.store->DeleteAll();
        auto module = fixture.MakeModule();
        AConsentArea& area = c.legalTerms ? static_cast<AConsentArea&>(module->legalTerms())
                                          : static_cast<AConsentArea&>(module->personalizedAds());
        if (c.stored) {
            // Comes after the module is made but before consent is first read. Once that read is
            // cached, a value set here would go unseen.
            fixture.store->SetInt(area.storedSettingsKey(), *c.stored);
        }
        // Counted after the stored value is set, so the comparison below sees just the saves made
        // by the answer.
        const int32_t savesBefore = fixture.store->SaveCount();
        if (c.answer) {
            EXPECT_EQ(Answer(area, *c.answer), *c.answer);
        }
        EXPECT_EQ(area.consent(), c.consent);
        // A missing key is told apart from a stored 0, since a fresh personalised ads area reads
        // true and a stored 0 reads false.
        EXPECT_EQ(fixture.store->HasKey(area.storedSettingsKey()), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(fixture.store->GetInt(area.storedSettingsKey()), *c.storedAfter);
        }
        // An answer that changes the choice is on disk at once.
        const bool written = c.answer && *c.answer != EConsent::CANCEL;
        EXPECT_EQ(fixture.store->SaveCount() > savesBefore, written);
    }
}

TEST_F(UserConsentModuleTest, TheAreasUseTheirKeysAndReadTheStoreOncePerRun) {
    auto module = fixture.MakeModule();
    EXPECT_EQ(module->legalTerms().storedSettingsKey(), "TOS_AND_PP_1_ACCEPTED");
    EXPECT_EQ(module->personalizedAds().storedSettingsKey(), "ALLOW_PERSONALIZED_ADS_1");
    // This read is what fills the cache, so it must come before the store is changed for the next
    // check to mean anything.
    EXPECT_FALSE(module->legalTerms().consent());
    // A change behind the module's back is not seen: the first read is cached.
    fixture.store->SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    EXPECT_FALSE(module->legalTerms().consent());
    // A new module has no cached read and picks up the 1, as the game would after a restart.
    EXPECT_TRUE(fixture.MakeModule()->legalTerms().consent());
}

TEST_F(UserConsentModuleTest, TheLegalTermsPopupShowsUntilAcceptedAndClosesAtTheEndOfItsClosingClip) {
    auto module = fixture.MakeModule();
    engine::Task<> first = module->legalTerms().ShowPopupAsync();
    // Long enough for the opening clip to run out, so a popup that took that clip's end for its
    // closing would already be gone.
    world.StepSeconds(1.0);
    ASSERT_TRUE(fixture.LegalTermsPopup()) << "the opening clip's notification does not close it";
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(fixture.LegalTermsPopup()->GetGameObject().GetTransform().Parent()->GetGameObject().Name(),
              "User Consent Canvas");

    // Keeps a reference for the closing checks, which look at the popup between the press and the
    // end of its clip.
    auto popup = fixture.LegalTermsPopup();
    popup->OnAcceptButtonPressed();
    world.StepFrames(2);
    EXPECT_FALSE(first.IsCompleted()) << "the popup waits for its clip to play back";
    EXPECT_TRUE(popup->IsClosing());
    world.StepSeconds(0.5);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // The task completes first, and the extra frame lets the destruction of the popup and its
    // canvas take effect before they are looked for.
    world.StepFrames(1);
    EXPECT_FALSE(fixture.LegalTermsPopup());
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u) << "the canvas went with the popup";

    // Accepted: neither this run nor the next shows it again.
    engine::Task<> again = module->legalTerms().ShowPopupAsync();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    engine::Task<> nextRun = fixture.MakeModule()->legalTerms().ShowPopupAsync();
    EXPECT_TRUE(nextRun.IsCompletedSuccessfully());
    EXPECT_FALSE(fixture.LegalTermsPopup());

    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Info, "[User Consent] </color>Legal Terms shown"));
    EXPECT_TRUE(
        world.Logs().Contains(engine::LogLevel::Info, "[User Consent] </color>Legal Terms button pressed: ACCEPT"));
}

TEST_F(UserConsentModuleTest, APopupClosesOnceAndASecondCloseChangesNothing) {
    auto popup = world.CreateGameObject("Popup")->AddComponent<ConsentTesting::AnsweredPopup>();
    engine::Task<bool> closed = popup->WaitUntilClosed();
    // A popup that has not closed reads as a refusal, so code that looks too early never takes it
    // for consent.
    EXPECT_EQ(popup->consent(), EConsent::DENY) << "DENY until it closes";
    popup->Close(EConsent::CANCEL);
    // The first close wins: CANCEL stays although ACCEPT follows, and the repeated call is ignored
    // without an error or exception in the log.
    popup->Close(EConsent::ACCEPT);
    EXPECT_EQ(popup->consent(), EConsent::CANCEL);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_TRUE(popup->WaitUntilClosed().IsCompletedSuccessfully()) << "a later wait is over at once";
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error) + world.Logs().Count(engine::LogLevel::Exception), 0);
}

// Losing the popup is not an answer. The popup itself would read DENY until it closes, yet the
// wait ends as cancelled, no key is written and the area's onClose is not raised.
TEST_F(UserConsentModuleTest, APopupDestroyedBeforeItAnsweredCancelsTheWaitAndStoresNothing) {
    auto module = fixture.MakeModule();
    int32_t closed = 0;
    module->personalizedAds().onClose.Add([&closed] { ++closed; });
    engine::Task<EConsent> shown = module->personalizedAds().ShowPopupWithResult();
    // The test still holds the task at this point, so it can see the wait being cancelled instead
    // of left pending.
    world.App().Scenes().Destroy(fixture.Answered()->GetGameObject());
    world.StepFrames(1);
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_FALSE(fixture.store->HasKey("ALLOW_PERSONALIZED_ADS_1"));
    EXPECT_EQ(closed, 0);
}

TEST_F(UserConsentModuleTest, ThePersonalisedAdsPopupIsReportedWithTheAnswerInLowerCase) {
    TrackedEvents tracked;
    auto module = fixture.MakeModule();
    // One module shows its popup three times in a row, which works because an answered
    // personalised ads popup can be shown again, unlike accepted legal terms.
    for (const auto& [answer, button] : {std::pair{EConsent::ACCEPT, "accept"}, std::pair{EConsent::DENY, "deny"},
                                         std::pair{EConsent::CANCEL, "cancel"}}) {
        SCOPED_TRACE(button);
        // Emptied each round so that index 0 is this round's shown event and index 1 its click.
        tracked.events.clear();
        engine::Task<> shown = module->personalizedAds().ShowPopupAsync();
        // The shown event is reported during the call itself, before any answer. The assert also
        // guards the indexing below.
        ASSERT_EQ(tracked.events.size(), 1u);
        fixture.Answered()->Close(answer);
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        ASSERT_EQ(tracked.events.size(), 2u);
        EXPECT_EQ(tracked.events[0].name, "POPUP_SCREEN_SHOWN");
        EXPECT_EQ(tracked.events[0].data, Properties({{"name", std::string("personalized_ads")}, {"screen_stage", 0}}));
        EXPECT_EQ(tracked.events[1].name, "POPUP_SCREEN_CLICKED");
        EXPECT_EQ(tracked.events[1].data, Properties({{"name", std::string("personalized_ads")},
                                                      {"screen_stage", 0},
                                                      {"button", std::string(button)}}));
        // Gives the closed popup a frame to go before the next round shows another.
        world.StepFrames(1);
    }
}

TEST_F(UserConsentModuleTest, UserPropertiesReportPersonalisedAdsOnlyAsThePlayerAnswered) {
    auto module = fixture.MakeModule([] { return AdvertisingInfo{"a1b2-c3", false}; });
    UserConsentUserData& userData = module->tracker()->userData();
    // Fills a new map on each call, so a property left over from an earlier state can't hide a
    // change.
    auto populated = [&userData] {
        PropertyMap properties;
        userData.Populate(properties);
        return properties;
    };
    // Never asked: not personalised, although the choice reads its default.
    EXPECT_TRUE(module->personalizedAds().consent());
    EXPECT_EQ(populated(), Properties({{"ads_personalized", false}, {"isLAT", true}}));
    Answer(module->personalizedAds(), EConsent::ACCEPT);
    EXPECT_EQ(populated(), Properties({{"ads_personalized", true}, {"isLAT", true}}));
    // After a reset the property goes back to false even though the choice then has no stored
    // answer, the same as before the player was first asked.
    module->personalizedAds().ResetConsent();
    EXPECT_EQ(populated(), Properties({{"ads_personalized", false}, {"isLAT", true}}));
    EXPECT_EQ(module->tracker()->storedSettingsKey(), "UserConsent_Analytics_UserData");
}

TEST_F(UserConsentModuleTest, TheAdvertisingIdentifierRead) {
    struct Case {
        const char* name;
        GAID::Reader reader;
        std::string identifier;
        bool trackingAllowed;
    };
    const std::string invalid(AAdvertisingIdentifier::INVALID);
    // The flag beside the identifier means limited tracking: when true, tracking is not allowed,
    // but the identifier is still returned and stored. An empty result, an exception and a missing
    // reader all end alike, with INVALID and no tracking, so callers of GetAsync() need not handle
    // a throwing reader.
    const Case cases[] = {
        {"allowed",
         [] {
             return AdvertisingInfo{"5f1c-77aa", false};
         },
         "5f1c-77aa", true},
        {"limited",
         [] {
             return AdvertisingInfo{"5f1c-77aa", true};
         },
         "5f1c-77aa", false},
        {"failed read", [] { return std::optional<AdvertisingInfo>(); }, invalid, false},
        {"failing read", []() -> std::optional<AdvertisingInfo> { throw std::runtime_error("no service"); }, invalid,
         false},
        {"no platform", {}, invalid, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid stored identifier is kept over a new read, so without this the cases after the
        // first would get "5f1c-77aa" back from the store.
        fixture.store->DeleteAll();
        // The log is searched for the failure line below, and one left from an earlier case would
        // count against this one.
        world.Logs().Clear();
        auto module = fixture.MakeModule(c.reader);
        AAdvertisingIdentifier& identifier = module->advertisingIdentifier();
        EXPECT_EQ(identifier.isTrackingAllowed(), c.trackingAllowed);
        engine::Task<std::string> read = identifier.GetAsync();
        ASSERT_TRUE(read.IsCompletedSuccessfully());
        EXPECT_EQ(read.Result(), c.identifier);
        // INVALID is stored as well when a read fails. It does not block later attempts, because
        // an invalid stored value is asked for again.
        EXPECT_EQ(fixture.store->GetString(AAdvertisingIdentifier::STORED_SETTINGS_KEY), c.identifier);
        engine::Task<> request = identifier.RequestTrackingAuthorizationAsync();
        EXPECT_TRUE(request.IsCompletedSuccessfully()) << "no prompt on this platform";
        for (const std::string& line : world.Logs().Lines()) {
            EXPECT_EQ(line.find("5f1c-77aa"), std::string::npos) << "the identifier is never logged: " << line;
        }
        // The failure line must appear for the invalid results and be absent for the good ones, so
        // both directions are checked.
        EXPECT_EQ(world.Logs().Contains(engine::LogLevel::Info, "Failed to get advertising identifier"),
                  c.identifier == invalid);
    }
}

TEST_F(UserConsentModuleTest, AValidStoredIdentifierIsKeptAndAnInvalidOneIsAskedForAgain) {
    fixture.store->SetString(AAdvertisingIdentifier::STORED_SETTINGS_KEY, "kept-id");
    auto module = fixture.MakeModule([] { return AdvertisingInfo{"new-id", false}; });
    // The reader offers "new-id", so getting "kept-id" shows that the stored value took
    // precedence.
    EXPECT_EQ(module->advertisingIdentifier().GetAsync().Result(), "kept-id");

    // The same module is used again, so GetAsync() must look at the store on each call, unlike
    // consent, which is cached. Three spaces count as invalid, so the reader is asked and its
    // "new-id" replaces them.
    fixture.store->SetString(AAdvertisingIdentifier::STORED_SETTINGS_KEY, "   ");
    EXPECT_EQ(module->advertisingIdentifier().GetAsync().Result(), "new-id");
    EXPECT_EQ(fixture.store->GetString(AAdvertisingIdentifier::STORED_SETTINGS_KEY), "new-id");

    for (const char* value : {"", "   ", "00000000-0000-0000-0000-000000000000"}) {
        EXPECT_FALSE(AAdvertisingIdentifier::IsValid(value)) << '"' << value << '"';
    }
    EXPECT_TRUE(AAdvertisingIdentifier::IsValid("38400000-8cf0-11bd-b23e-10b96e40000d"));
}

TEST(UserConsentModuleSettingsTest, AMissingSettingsAssetFailsTheSetUpWithAnErrorEachTime) {
    engine::testing::World world;
    ConsentModuleFixture fixture(world, /*withSettings=*/false);
    // Making the module succeeds without the settings asset; the failure comes when it is set up.
    auto module = fixture.MakeModule();
    EXPECT_THROW(module->Initialize(), std::runtime_error);
    // Asking for an area runs the set-up itself, so it fails just as Initialize() does. The
    // failure is not remembered: each of the two attempts tries again and logs its own line, which
    // gives the two equal errors expected below.
    EXPECT_THROW(module->legalTerms(), std::runtime_error);
    EXPECT_FALSE(module->IsInitialized());
    EXPECT_EQ(world.Logs().Lines(engine::LogLevel::Error),
              (std::vector<std::string>(2, "User Consent: the settings asset \"User Consent/Settings\" is missing")));
}

}  // namespace
}  // namespace QModules::UserConsent
