/*
 * Picks the base address for the selected server type and checks that the settings are usable,
 * accepting only https addresses or plain http to the local machine.
 */
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerSettings.h"

#include <algorithm>
#include <cctype>

namespace QModules::GameConfiguration::ConfigLoader {
namespace {

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter keeps bytes above 127 from reaching isspace as negative values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Whether `url` starts with `prefix` and the authority ends right after it (port, path, query
// or nothing), so that "http://127.0.0.1.example.com" is not taken for the loopback host.
bool HasHostPrefix(std::string_view url, std::string_view prefix) {
    if (url.substr(0, prefix.size()) != prefix) {
        return false;
    }
    // The size test comes first so that the index is never past the end.
    return url.size() == prefix.size() || url[prefix.size()] == ':' || url[prefix.size()] == '/';
}

}  // namespace

const std::string& VelmoConfigServerSettings::GetServerUrl(EServerType serverType) const {
    return serverType == EServerType::PRODUCTION ? productionServerUrl : developmentServerUrl;
}

bool VelmoConfigServerSettings::IsAllowedServerUrl(std::string_view url) {
    if (url.substr(0, 8) == "https://") {
        return url.size() > 8;
    }
    return HasHostPrefix(url, "http://127.0.0.1") || HasHostPrefix(url, "http://localhost");
}

bool VelmoConfigServerSettings::IsValid(std::vector<std::string>& errors) const {
    const std::size_t before = errors.size();
    if (!serverOptions || serverOptions->empty()) {
        errors.emplace_back("At least 1 server option has to be set");
    }
    if (IsBlank(selectedServerAppId)) {
        errors.emplace_back("the selected server option has to have 'appId' defined");
    }
    // Only the selected type's address is checked; the other may stay empty.
    if (!IsAllowedServerUrl(GetServerUrl(selectedServerType))) {
        errors.emplace_back("the selected server type has to have an https address");
    }
    return errors.size() == before;
}

}  // namespace QModules::GameConfiguration::ConfigLoader
