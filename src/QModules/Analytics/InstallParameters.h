#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "QModules/Analytics/AUserData.h"
#include "QModules/Analytics/AppsFlyerConversionData.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/json/Field.h"

namespace QModules::Analytics {

class IAttributionData;

// Where the install came from, as the attribution service reported it: the first report
// ("init") and the latest ("act"), stored under "Analytics_InstallParameters". Its can-be-sent
// signal releases the module's held events once, when the first report is applied or the wait
// for it runs out; a record that was received in an earlier run is released as soon as it is
// read (OnRead).
class InstallParameters final : public AUserData {
public:
    static constexpr std::string_view STORED_SETTINGS_KEY = "Analytics_InstallParameters";

    // One attribution snapshot.
    class FromAdjust {
    public:
        // Maps the attribution service's network names to the media sources of the older
        // service's conversion data; other names pass unchanged.
        class NetworkNameSimplifier {
        public:
            static constexpr std::string_view GOOGLE_AD_WORDS = "googleadwords_int";
            static constexpr std::string_view FACEBOOK_ADS = "Facebook Ads";
            static constexpr std::string_view SNAPCHAT = "snapchat_int";
            static constexpr std::string_view TWITTER = "Twitter";

            static std::string Simplify(const std::string& network);
        };

        FromAdjust() = default;
        explicit FromAdjust(std::string suffix) : m_suffix(std::move(suffix)) {}

        void UpdateWithAttributionData(const IAttributionData& attribution);
        // "adjust_<name>_<suffix>" for the eight texts, then the cost when there was one.
        void Populate(PropertyMap& dictionary) const;
        // Conversion data made from this snapshot, for installs without the older service's.
        void PopulateSimulatedAppsFlyerConversionData(PropertyMap& dictionary) const;
        std::string GetName(std::string_view name) const;

        std::string adid;
        std::string network;
        std::string adgroup;
        std::string campaign;
        std::string creative;
        std::string clickLabel;
        std::string trackerName;
        std::string trackerToken;
        std::string costType;
        double costAmount = 0.0;
        std::string costCurrency;
        std::string m_suffix;
        bool m_haveCost = false;

        static constexpr auto Fields() {
            using engine::json::Field;
            return std::tuple{Field{"adid", &FromAdjust::adid},
                              Field{"network", &FromAdjust::network},
                              Field{"adgroup", &FromAdjust::adgroup},
                              Field{"campaign", &FromAdjust::campaign},
                              Field{"creative", &FromAdjust::creative},
                              Field{"clickLabel", &FromAdjust::clickLabel},
                              Field{"trackerName", &FromAdjust::trackerName},
                              Field{"trackerToken", &FromAdjust::trackerToken},
                              Field{"costType", &FromAdjust::costType},
                              Field{"costAmount", &FromAdjust::costAmount},
                              Field{"costCurrency", &FromAdjust::costCurrency},
                              Field{"m_suffix", &FromAdjust::m_suffix},
                              Field{"m_haveCost", &FromAdjust::m_haveCost}};
        }
    };

    // Where a fresh record reads the older service's conversion data from; set by the module
    // before it loads the record, cleared after.
    static void SetConversionDataSource(std::shared_ptr<const engine::storage::ISettingsStore> settingsStore);

    InstallParameters() = default;
    InstallParameters(InstallParameters&&) = default;
    InstallParameters& operator=(InstallParameters&&) = default;

    void InitializeUserData() override;
    bool IsValid() const override { return true; }
    // Nothing until a report was applied; then both snapshots and the conversion data.
    void Populate(PropertyMap& dictionary) const override;
    std::string ToJson() const override;

    // Releases the signal of a record that was received in an earlier run.
    void OnRead();
    // The first report fills "init" and releases the signal; every report fills "act"; saved.
    void UpdateWithAttribution(const IAttributionData& attribution);
    // Releases the signal without a report; changes nothing else.
    void Timeout();

    bool haveBeenReceived() const { return m_haveBeenReceived; }
    bool canBeSent() const { return m_haveBeenReceived || m_canBeSentCompletion.GetTask().IsCompleted(); }
    engine::Task<> waitUntilCanBeSent() const { return m_canBeSentCompletion.GetTask(); }

    FromAdjust m_adjustInit{"init"};
    FromAdjust m_adjustAct{"act"};
    AppsFlyerConversionData m_appsFlyerConversionData;
    bool m_haveBeenReceived = false;

    static constexpr auto Fields() {
        using engine::json::Field;
        return std::tuple{Field{"storedSettingsKey", &InstallParameters::storedSettingsKey},
                          Field{"m_adjustInit", &InstallParameters::m_adjustInit},
                          Field{"m_adjustAct", &InstallParameters::m_adjustAct},
                          Field{"m_appsFlyerConversionData", &InstallParameters::m_appsFlyerConversionData},
                          Field{"m_haveBeenReceived", &InstallParameters::m_haveBeenReceived}};
    }

private:
    engine::TaskCompletionSource<> m_canBeSentCompletion;
};

}  // namespace QModules::Analytics
