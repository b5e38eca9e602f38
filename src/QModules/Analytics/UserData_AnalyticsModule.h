/*
 * Names the user properties as fixed texts, so code that writes a property and code that looks it
 * up can share one spelling. The views point to string literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace QModules::Analytics {

// The user-property keys of the module's own user data.
class UserData_AnalyticsModule {  // NOLINT(readability-identifier-naming): the name the module gives it
public:
    // The text is the key itself and can differ from the constant's name, as here; changing it
    // makes a different property.
    static constexpr std::string_view APP_NAME = "app";
    static constexpr std::string_view DEVICE_ID = "uuid";
    static constexpr std::string_view IDFA_GAID = "idfa_gaid";
    // Day, day number, year number, weekday and week number are separate keys, and none replaces
    // another.
    static constexpr std::string_view COHORT_DAY = "cohort_day";
    static constexpr std::string_view COHORT_DAY_NUMBER = "cohort_day_number";
    static constexpr std::string_view COHORT_YEAR_NUMBER = "cohort_year_number";
    static constexpr std::string_view COHORT_WEEKDAY = "cohort_weekday";
    static constexpr std::string_view COHORT_WEEK_NUMBER = "cohort_week_number";
    static constexpr std::string_view START_VERSION = "start_version";
    static constexpr std::string_view DEVICE_TYPE = "device_type";
    static constexpr std::string_view APP_VERSION = "app_version";
    // The key is "session", without the "count" of the constant's name.
    static constexpr std::string_view SESSION_COUNT = "session";
    static constexpr std::string_view DAYS_AFTER_INSTALL = "days_after_install";
    static constexpr std::string_view ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
    static constexpr std::string_view TIME_SPENT_IN_GAME = "time_spent_in_game";
    static constexpr std::string_view INSTALL_PARAMETERS_UPDATED = "install_parameters_updated";
    static constexpr std::string_view ANALYTICS_MODULE_VERSION = "analytics_module_version";
};

}  // namespace QModules::Analytics
