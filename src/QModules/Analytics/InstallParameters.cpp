/*
 * Keeps the first and latest attribution snapshots and turns them into user properties. A fresh
 * record starts with empty snapshots and a copy of the older conversion data. Each report then
 * updates the snapshots and saves the record. A completion signal, which is not stored, tells
 * waiters when they may go on: on the first report, on a timeout, or right after reading a record
 * already received.
 */
#include "QModules/Analytics/InstallParameters.h"

#include <array>
#include <utility>

#include "QModules/Analytics/IAttributionData.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {
namespace {

struct Simplification {
    std::string_view network;
    std::string_view mediaSource;
};

using Simplifier = InstallParameters::FromAdjust::NetworkNameSimplifier;

// Matching is exact and case-sensitive, so "Twitter Installs" becomes "Twitter", while "twitter
// installs" would pass through unchanged.
constexpr std::array SIMPLIFICATIONS{
    Simplification{"Google Ads ACI", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads ACE", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads Pre-registration", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads Shopping", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads Search", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads Display", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Google Ads Video", Simplifier::GOOGLE_AD_WORDS},
    Simplification{"Facebook Installs", Simplifier::FACEBOOK_ADS},
    Simplification{"Off-Facebook Installs", Simplifier::FACEBOOK_ADS},
    Simplification{"Instagram Installs", Simplifier::FACEBOOK_ADS},
    Simplification{"Facebook Messenger Installs", Simplifier::FACEBOOK_ADS},
    Simplification{"Snapchat Audience Network", Simplifier::SNAPCHAT},
    Simplification{"Snapchat Installs", Simplifier::SNAPCHAT},
    Simplification{"Twitter Installs", Simplifier::TWITTER},
    Simplification{"Twitter Audience Platform", Simplifier::TWITTER},
};

// One source is shared by all records. It is null until set, and Load treats null as no stored
// data.
std::shared_ptr<const engine::storage::ISettingsStore>& ConversionDataSource() {
    static std::shared_ptr<const engine::storage::ISettingsStore> source;
    return source;
}

}  // namespace

void InstallParameters::SetConversionDataSource(std::shared_ptr<const engine::storage::ISettingsStore> settingsStore) {
    ConversionDataSource() = std::move(settingsStore);
}

std::string InstallParameters::FromAdjust::NetworkNameSimplifier::Simplify(const std::string& network) {
    for (const Simplification& entry : SIMPLIFICATIONS) {
        if (entry.network == network) {
            return std::string(entry.mediaSource);
        }
    }
    return network;
}

// Overwrites every reported field but keeps m_suffix, so the snapshot's property names stay the
// same.
void InstallParameters::FromAdjust::UpdateWithAttributionData(const IAttributionData& attribution) {
    adid = attribution.Adid();
    network = attribution.Network();
    adgroup = attribution.Adgroup();
    campaign = attribution.Campaign();
    creative = attribution.Creative();
    clickLabel = attribution.ClickLabel();
    trackerName = attribution.TrackerName();
    trackerToken = attribution.TrackerToken();
    // Kept apart from costAmount, because a missing cost is stored as 0.0 and would otherwise look
    // like a real zero.
    m_haveCost = attribution.CostAmount().has_value();
    costType = attribution.CostType();
    costCurrency = attribution.CostCurrency();
    costAmount = attribution.CostAmount().value_or(0.0);
}

// With the suffix "init", the name "adid" gives "adjust_adid_init". The suffix keeps the two
// snapshots from colliding in one map, where a repeated key is skipped.
std::string InstallParameters::FromAdjust::GetName(std::string_view name) const {
    std::string key = "adjust_";
    key += name;
    key += '_';
    key += m_suffix;
    return key;
}

void InstallParameters::FromAdjust::Populate(PropertyMap& dictionary) const {
    dictionary.Add(GetName("adid"), adid);
    dictionary.Add(GetName("network"), network);
    dictionary.Add(GetName("adgroup"), adgroup);
    dictionary.Add(GetName("campaign"), campaign);
    dictionary.Add(GetName("creative"), creative);
    dictionary.Add(GetName("clickLabel"), clickLabel);
    dictionary.Add(GetName("trackerName"), trackerName);
    dictionary.Add(GetName("trackerToken"), trackerToken);
    if (m_haveCost) {
        dictionary.Add(GetName("costType"), costType);
        dictionary.Add(GetName("costAmount"), costAmount);
        dictionary.Add(GetName("costCurrency"), costCurrency);
    }
}

// The ad group fills both "af_siteid" and "adset". These keys carry no suffix, so only one
// snapshot can supply them to a map.
void InstallParameters::FromAdjust::PopulateSimulatedAppsFlyerConversionData(PropertyMap& dictionary) const {
    dictionary.Add("media_source", NetworkNameSimplifier::Simplify(network));
    dictionary.Add("campaign", campaign);
    dictionary.Add("af_siteid", adgroup);
    dictionary.Add("adset", adgroup);
    dictionary.Add("af_ad", creative);
}

void InstallParameters::InitializeUserData() {
    m_adjustInit = FromAdjust("init");
    m_adjustAct = FromAdjust("act");
    // The loaded data becomes a field of this record and is saved with it, so the source is needed
    // only while a fresh record is being set up.
    m_appsFlyerConversionData = AppsFlyerConversionData::Load(ConversionDataSource().get());
    m_haveBeenReceived = false;
}

void InstallParameters::Populate(PropertyMap& dictionary) const {
    if (!m_haveBeenReceived) {
        return;
    }
    m_adjustInit.Populate(dictionary);
    m_adjustAct.Populate(dictionary);
    // A stored older record takes precedence, even if its lists add nothing. Otherwise the first
    // report stands in for it, not the latest, so these values stay the same as later reports
    // arrive.
    if (m_appsFlyerConversionData.exists) {
        m_appsFlyerConversionData.Populate(dictionary);
    } else {
        m_adjustInit.PopulateSimulatedAppsFlyerConversionData(dictionary);
    }
}

std::string InstallParameters::ToJson() const {
    return engine::json::ToText(*this);
}

// The signal is not among the stored fields, so it has to be set again from the stored flag.
void InstallParameters::OnRead() {
    if (m_haveBeenReceived) {
        m_canBeSentCompletion.TrySetResult();
    }
}

void InstallParameters::UpdateWithAttribution(const IAttributionData& attribution) {
    // A first report arriving after Timeout still fills "init", because the timeout leaves this
    // flag false. TrySetResult then finds the signal already completed, which is why the Try form
    // is used.
    if (!m_haveBeenReceived) {
        m_adjustInit.UpdateWithAttributionData(attribution);
        m_haveBeenReceived = true;
        m_canBeSentCompletion.TrySetResult();
    }
    m_adjustAct.UpdateWithAttributionData(attribution);
    Save();
}

// Afterwards canBeSent is true while haveBeenReceived stays false, so Populate still adds nothing.
void InstallParameters::Timeout() {
    m_canBeSentCompletion.TrySetResult();
}

}  // namespace QModules::Analytics
