/*
 * Gives a new user record its starting values and turns a record into analytics properties, JSON
 * and a short log text.
 */
#include "QModules/Analytics/Samples/MyGameUserData.h"

#include <fmt/format.h>

#include "engine/json/Record.h"

// These values pass IsValid: the alias is not empty and the count is not negative.
void MyGameUserData::InitializeUserData() {
    gamesPlayed = 0;
    playerName = std::string(SAMPLE_ALIAS);
    deeplink.reset();
}

void MyGameUserData::Populate(QModules::Analytics::PropertyMap& dictionary) const {
    dictionary.Add("gamesPlayed", gamesPlayed);
    dictionary.Add("playerAlias", playerName);
    if (deeplink) {
        dictionary.Add("deepLink", *deeplink);
    } else {
        // Without a link the key is still added, so the property is present with no value.
        dictionary.Add("deepLink", std::monostate{});
    }
}

std::string MyGameUserData::ToJson() const {
    return engine::json::ToText(*this);
}

std::string MyGameUserData::ToString() const {
    return fmt::format("[MyCustomUserData] gamesPlayed:{0}", gamesPlayed);
}
