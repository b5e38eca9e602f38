/*
 * Writes a record to stored settings as a whole: the subclass's `ToJson` supplies the text, so
 * changing one field rewrites the entire entry.
 */
#include "QModules/Analytics/AUserData.h"

#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::Analytics {

void AUserData::Save() const {
    if (m_settingsStore == nullptr) {
        AnalyticsDebug::LogError("User data has no settings store to be saved to: " + storedSettingsKey);
        return;
    }
    m_settingsStore->SetString(storedSettingsKey, ToJson());
}

}  // namespace QModules::Analytics
