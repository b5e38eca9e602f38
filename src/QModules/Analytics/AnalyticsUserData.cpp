/*
 * Fills, checks and exports the player's analytics record. SetNewRecordSource stores the
 * application details and clock for the whole process, and InitializeUserData later takes a new
 * record's starting values from them. Populate then offers the record as event properties, while
 * ToJson and ToString give its text forms, of which only ToString masks the personal identifiers.
 */
#include "QModules/Analytics/AnalyticsUserData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "QModules/Analytics/AnalyticsCalendar.h"
#include "QModules/Analytics/AnalyticsDebug.h"
#include "QModules/Analytics/ITimeProvider.h"
#include "QModules/Analytics/UserData_AnalyticsModule.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {
namespace {

struct NewRecordSource {
    AnalyticsAppInfo appInfo;
    std::shared_ptr<const ITimeProvider> now;
};

NewRecordSource& Source() {
    // A function-local static is built on first use, so the source does not depend on the order in
    // which other static objects are initialized.
    static NewRecordSource source;
    return source;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void AnalyticsUserData::SetNewRecordSource(AnalyticsAppInfo appInfo, std::shared_ptr<const ITimeProvider> now) {
    // Replaces the earlier source as a whole. Records that are already filled keep their values.
    Source() = NewRecordSource{std::move(appInfo), std::move(now)};
}

void AnalyticsUserData::InitializeUserData() {
    const NewRecordSource& source = Source();
    // Without a clock the record is dated at tick 0, and without application details its name
    // stays empty, which IsValid rejects.
    const engine::DateTime now = source.now ? source.now->time() : engine::DateTime(0, engine::DateTimeKind::Utc);
    appName = source.appInfo.productName;
    deviceId = source.appInfo.deviceId;
    deviceType =
        GetDeviceType(source.appInfo.screenWidthPixels, source.appInfo.screenHeightPixels, source.appInfo.screenDpi);
    idfa_gaid.clear();
    cohortDateTime = AnalyticsCalendar::ToBinary(now);
    cohortDay = AnalyticsCalendar::FormatDay(now);
    cohortDayNumber = AnalyticsCalendar::DayOfYear(now);
    cohortYearNumber = AnalyticsCalendar::Year(now);
    cohortWeekday = AnalyticsCalendar::GetWeekdayNumber(now);
    cohortWeekNumber = AnalyticsCalendar::GetWeekNumber(now);
    startVersion = source.appInfo.version;
    appVersion = source.appInfo.version;
    // Counters start at 0 because opening the first session raises sessionCount and
    // sessionDuringDayCount to 1.
    sessionCount = 0;
    sessionDuringDayCount = 0;
    daysAfterInstall = 0;
    activeDaysAfterInstall = 0;
    timeSpentInGame = 0;
    installParamChanged.clear();
    isNewUser = true;
    // Set to the creation time, not 0, so that a first session on the same day is not counted as a
    // further active day.
    lastSessionDateTime = cohortDateTime;
    pauseSessionDateTime = 0;
    hasOpenSession = false;
    lastSeen = 0;
    // While this is false the zero pause stamp is ignored and lastSeen is used in its place.
    hasPausedTime = false;
}

// Stops at the first problem, so a record with several logs only one of them per call. The
// advertising identifier and the install parameter day are not checked, since both are empty in a
// new record.
bool AnalyticsUserData::IsValid() const {
    const auto fail = [](std::string_view message) {
        AnalyticsDebug::LogError(message);
        return false;
    };
    if (IsBlank(appName)) {
        return fail("appName is invalid");
    }
    if (IsBlank(deviceId)) {
        return fail("deviceId is invalid");
    }
    if (IsBlank(cohortDay)) {
        return fail("cohortDay is invalid");
    }
    if (IsBlank(startVersion)) {
        return fail("startVersion is invalid");
    }
    if (cohortDayNumber <= 0) {
        return fail("cohortDayNumber is invalid");
    }
    if (cohortYearNumber <= 0) {
        return fail("cohortYearNumber is invalid");
    }
    if (IsBlank(appVersion)) {
        return fail("appVersion is invalid");
    }
    if (IsBlank(deviceType)) {
        return fail("deviceType is invalid");
    }
    if (sessionCount < 0) {
        return fail(fmt::format("session is invalid :: {}", sessionCount));
    }
    if (timeSpentInGame < 0) {
        return fail(fmt::format("timeSpentInGame is invalid :: {}", timeSpentInGame));
    }
    return true;
}

// Gives the real device id and advertising identifier, unlike ToString, so the filled map must
// stay out of log lines. Session bookkeeping such as the open flag, the pause stamp and lastSeen
// is left out, and the module version is a constant, not part of the record.
void AnalyticsUserData::Populate(PropertyMap& dictionary) const {
    using Keys = UserData_AnalyticsModule;
    dictionary.Add(std::string(Keys::APP_NAME), appName);
    dictionary.Add(std::string(Keys::DEVICE_ID), deviceId);
    dictionary.Add(std::string(Keys::IDFA_GAID), idfa_gaid);
    dictionary.Add(std::string(Keys::COHORT_DAY), cohortDay);
    dictionary.Add(std::string(Keys::COHORT_DAY_NUMBER), cohortDayNumber);
    dictionary.Add(std::string(Keys::COHORT_YEAR_NUMBER), cohortYearNumber);
    dictionary.Add(std::string(Keys::COHORT_WEEKDAY), cohortWeekday);
    dictionary.Add(std::string(Keys::COHORT_WEEK_NUMBER), cohortWeekNumber);
    dictionary.Add(std::string(Keys::START_VERSION), startVersion);
    dictionary.Add(std::string(Keys::DEVICE_TYPE), deviceType);
    dictionary.Add(std::string(Keys::APP_VERSION), appVersion);
    dictionary.Add(std::string(Keys::SESSION_COUNT), sessionCount);
    dictionary.Add(std::string(Keys::DAYS_AFTER_INSTALL), daysAfterInstall);
    dictionary.Add(std::string(Keys::ACTIVE_DAYS_AFTER_INSTALL), activeDaysAfterInstall);
    dictionary.Add(std::string(Keys::TIME_SPENT_IN_GAME), timeSpentInGame);
    dictionary.Add(std::string(Keys::INSTALL_PARAMETERS_UPDATED), installParamChanged);
    dictionary.Add(std::string(Keys::ANALYTICS_MODULE_VERSION), std::string(ANALYTICS_MODULE_VERSION));
}

std::string AnalyticsUserData::ToJson() const {
    // Writes the identifiers as they are; ToString masks them in a copy before it calls this.
    return engine::json::ToText(*this);
}

// The device id and the advertising identifier are personal data and stay out of log lines, so
// the text form leaves them out, also from its JSON.
std::string AnalyticsUserData::ToString() const {
    // Masking a copy leaves the identifiers in the live record intact, so a later save does not
    // store the placeholder.
    AnalyticsUserData shown = *this;
    shown.deviceId = "<hidden>";
    shown.idfa_gaid = "<hidden>";
    return fmt::format(
        "[UserData] lastLoginDateTime:{0}\n"
        "appName:{1} | cohortDay:{2} | cohortDayNumber:{3} | cohortYearNumber:{4} | startVersion:{5}\n"
        "appVersion:{6} | deviceType:{7} | session:{8} | activeDaysAfterInstall:{9} | timeSpentInGame:{10}\n\n{11}",
        AnalyticsCalendar::FormatDay(AnalyticsCalendar::FromBinary(lastSessionDateTime)), appName, cohortDay,
        cohortDayNumber, cohortYearNumber, startVersion, appVersion, deviceType, sessionCount, activeDaysAfterInstall,
        timeSpentInGame, shown.ToJson());
}

// Takes the screen diagonal in inches by Pythagoras, so swapping width and height makes no
// difference. For example, 1080 by 1920 pixels at 480 dpi is 2.25 by 4 inches, a diagonal of about
// 4.59. Only a diagonal strictly above the limit counts as a tablet.
std::string AnalyticsUserData::GetDeviceType(float widthPixels, float heightPixels, float dpi) {
    // An unknown density would mean dividing by zero, so such a device counts as a phone.
    if (dpi <= 0.0f) {
        return "phone";
    }
    const float width = widthPixels / dpi;
    const float height = heightPixels / dpi;
    return std::sqrt(width * width + height * height) > TABLET_MIN_DIAGONAL_INCHES ? "tab" : "phone";
}

}  // namespace QModules::Analytics
