/*
 * Collects the two service keys, choosing the source of each one separately. The file is read
 * first and the environment is consulted afterwards, taking precedence wherever it holds a value.
 * A file that cannot be opened is passed over silently, while one that does not parse is reported
 * and counts as empty.
 */
#include "QModules/Analytics/AnalyticsSecrets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>

#include "QModules/Analytics/AnalyticsDebug.h"
#include "engine/json/Field.h"
#include "engine/json/Record.h"

namespace QModules::Analytics {
namespace {

struct KeysFile {
    std::string productAnalyticsKey;
    std::string attributionAppToken;

    // These names are the JSON keys looked for in the file, so renaming one breaks existing key
    // files.
    static constexpr auto Fields() {
        return std::tuple{engine::json::Field{"productAnalyticsKey", &KeysFile::productAnalyticsKey},
                          engine::json::Field{"attributionAppToken", &KeysFile::attributionAppToken}};
    }
};

std::string Environment(std::string_view name) {
    // getenv needs a null-terminated name, which a string_view does not guarantee, hence the copy.
    // An unset variable comes back as empty text.
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

AnalyticsServiceKeys AnalyticsSecrets::Read(const std::filesystem::path& file) {
    KeysFile stored;
    if (std::ifstream in(file); in) {
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (std::optional<KeysFile> read = engine::json::FromText<KeysFile>(text)) {
            stored = std::move(*read);
        } else {
            // The file's text may hold a key, so only its name is reported.
            AnalyticsDebug::LogWarning("The analytics keys file does not read: " + file.filename().string());
        }
    }
    AnalyticsServiceKeys keys;
    keys.productAnalyticsKey = Environment(PRODUCT_ANALYTICS_KEY_VARIABLE);
    // With only the product analytics variable set, that key comes from the environment and the
    // attribution token still comes from the file.
    if (keys.productAnalyticsKey.empty()) {
        keys.productAnalyticsKey = stored.productAnalyticsKey;
    }
    keys.attributionAppToken = Environment(ATTRIBUTION_APP_TOKEN_VARIABLE);
    if (keys.attributionAppToken.empty()) {
        keys.attributionAppToken = stored.attributionAppToken;
    }
    return keys;
}

}  // namespace QModules::Analytics
