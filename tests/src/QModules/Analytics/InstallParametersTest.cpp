/*
 * Checks how attribution answers turn into event properties and how they survive in the settings
 * store. A record is loaded through UserDataLoader, updated with one or more attributions and then
 * asked to populate a property map. The first answer is kept as the initial one and a later answer
 * becomes the current one. Conversion data is derived from the attribution unless an older stored
 * record of it exists, which the record looks up through a source shared by the whole class.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "QModules/Analytics/AdjustAttributionWrapper.h"
#include "QModules/Analytics/InstallParameters.h"
#include "QModules/Analytics/UserDataLoader.h"
#include "engine/storage/MemorySettingsStore.h"

namespace QModules::Analytics {
namespace {

using Simplifier = InstallParameters::FromAdjust::NetworkNameSimplifier;

// Only the network and the cost amount vary between tests. Cost type and currency are filled in
// even without an amount, so the missing cost keys show that the amount alone decides about them.
engine::platform::AttributionData Attribution(std::string network, std::optional<double> cost = std::nullopt) {
    engine::platform::AttributionData data;
    data.adid = "adid";
    data.network = std::move(network);
    data.adgroup = "group";
    data.campaign = "campaign";
    data.creative = "creative";
    data.costType = "cpi";
    data.costAmount = cost;
    data.costCurrency = "EUR";
    return data;
}

// Returns the keys in the map's own iteration order. The tests compare whole lists and list
// endings, so the order in which properties are added is part of what they check.
std::vector<std::string> Keys(const PropertyMap& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(InstallParametersTest, NetworkNamesSimplifyExactlyAndOthersPassUnchanged) {
    struct Case {
        const char* network;
        const char* mediaSource;
    };
    // Names are matched as a whole and with their case: "Instagram Installs" becomes "Facebook
    // Ads", while "instagram installs" passes through. An empty name stays empty.
    for (const Case& c : {Case{"Google Ads Video", "googleadwords_int"}, Case{"Google Ads ACI", "googleadwords_int"},
                          Case{"Instagram Installs", "Facebook Ads"}, Case{"Off-Facebook Installs", "Facebook Ads"},
                          Case{"Snapchat Installs", "snapchat_int"}, Case{"Twitter Audience Platform", "Twitter"},
                          Case{"instagram installs", "instagram installs"}, Case{"Organic", "Organic"}, Case{"", ""}}) {
        EXPECT_EQ(Simplifier::Simplify(c.network), c.mediaSource) << c.network;
    }
}

TEST(InstallParametersTest, PropertiesAppearOnlyOnceReceivedWithTheCostOnlyWhenItWasGiven) {
    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    InstallParameters parameters =
        UserDataLoader::Load<InstallParameters>(store, InstallParameters::STORED_SETTINGS_KEY);
    PropertyMap properties;
    // A timeout allows events to be sent although no attribution has arrived. Being sendable and
    // being received are separate states, so the map stays empty here.
    parameters.Timeout();
    EXPECT_TRUE(parameters.canBeSent());
    parameters.Populate(properties);
    EXPECT_TRUE(properties.Empty());

    // The first answer fills the _init keys and the second the _act keys. The first has no cost
    // amount, and accordingly no cost key ends in _init. The second brings 0.5 and with it the
    // three cost keys. The media source keeps following the first answer, so it is "Facebook Ads"
    // and not "Organic".
    parameters.UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Instagram Installs")));
    parameters.UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Organic", 0.5)));
    parameters.Populate(properties);
    EXPECT_EQ(Keys(properties), (std::vector<std::string>{"adjust_adid_init",
                                                          "adjust_network_init",
                                                          "adjust_adgroup_init",
                                                          "adjust_campaign_init",
                                                          "adjust_creative_init",
                                                          "adjust_clickLabel_init",
                                                          "adjust_trackerName_init",
                                                          "adjust_trackerToken_init",
                                                          "adjust_adid_act",
                                                          "adjust_network_act",
                                                          "adjust_adgroup_act",
                                                          "adjust_campaign_act",
                                                          "adjust_creative_act",
                                                          "adjust_clickLabel_act",
                                                          "adjust_trackerName_act",
                                                          "adjust_trackerToken_act",
                                                          "adjust_costType_act",
                                                          "adjust_costAmount_act",
                                                          "adjust_costCurrency_act",
                                                          "media_source",
                                                          "campaign",
                                                          "af_siteid",
                                                          "adset",
                                                          "af_ad"}));
    EXPECT_EQ(*properties.Find("adjust_network_init"), PropertyValue(std::string("Instagram Installs")));
    EXPECT_EQ(*properties.Find("adjust_network_act"), PropertyValue(std::string("Organic")));
    EXPECT_EQ(*properties.Find("adjust_costAmount_act"), PropertyValue(0.5));
    EXPECT_EQ(*properties.Find("media_source"), PropertyValue(std::string("Facebook Ads")));

    // Stored and read again, the record is received and releases its signal at once.
    InstallParameters again = UserDataLoader::Load<InstallParameters>(store, InstallParameters::STORED_SETTINGS_KEY);
    // No save is called in this test, so the updates above must have written the record
    // themselves.
    EXPECT_TRUE(again.haveBeenReceived());
    // After a load, OnRead is what releases the waiters if the record had already been received.
    again.OnRead();
    EXPECT_TRUE(again.waitUntilCanBeSent().IsCompletedSuccessfully());
    EXPECT_EQ(again.m_adjustInit.network, "Instagram Installs");
}

TEST(InstallParametersTest, LegacyConversionDataReplacesTheDerivedOneWhenItsListsMatch) {
    struct Case {
        const char* stored;
        std::vector<std::string> tail;
    };
    // The first record has two keys and two values, so its entries end the property list, with the
    // sentinel read as no value. The second uses other field names and has two keys but one value.
    // Its entries are left out, and the list ends with the last attribution key. One attribution
    // is enough for that ending, since a single answer fills the _act keys too.
    for (const Case& c :
         {Case{R"({"cachedConversionDataKeys":["af_status","media"],"cachedConversionDataValues":["Organic",)"
               R"("__ANALYTICS_MODULE_NULL_VALUE"]})",
               {"af_status", "media"}},
          Case{R"({"m_keys":["a","b"],"m_values":["1"]})", {"adjust_trackerToken_act"}}}) {
        auto store = std::make_shared<engine::storage::MemorySettingsStore>();
        store->SetString("Analytics_Conversion_Data", c.stored);
        // The source is static, so it has to be set before the load and is cleared right after it.
        // Left in place, it would hand this store to records loaded by later tests.
        InstallParameters::SetConversionDataSource(store);
        InstallParameters parameters =
            UserDataLoader::Load<InstallParameters>(store, InstallParameters::STORED_SETTINGS_KEY);
        InstallParameters::SetConversionDataSource(nullptr);
        EXPECT_TRUE(parameters.m_appsFlyerConversionData.exists);
        parameters.UpdateWithAttribution(AdjustAttributionWrapper(Attribution("Organic")));
        PropertyMap properties;
        parameters.Populate(properties);
        const std::vector<std::string> keys = Keys(properties);
        // The size is cast to a signed type because iterator offsets are signed.
        EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(c.tail.size()), keys.end()),
                  c.tail);
        // Holds for both records: an existing older record suppresses the derived data even if its
        // lists do not match.
        EXPECT_FALSE(properties.Contains("media_source"));
        // Only the first record yields this key; for the second, Find returns null and the check
        // is skipped.
        if (const PropertyValue* media = properties.Find("media")) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(*media));
        }
    }
}

}  // namespace
}  // namespace QModules::Analytics
