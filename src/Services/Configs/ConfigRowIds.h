#pragma once

#include <string>
#include <string_view>

namespace GRVN::Services::Configs {

// The feature configuration services key their records by each row's own "id". A row without an
// id, or with an id an earlier row already took, is logged and skipped: the rest of the tab is
// still built.
class ConfigRowIds {
public:
    // Whether a row with `id` may be added to `records`; logs the reason when not. `owner` is
    // the service's class name, `tab` the tab's name.
    template <typename Records>
    static bool CanAdd(const Records& records, const std::string& id, std::string_view owner, std::string_view tab) {
        if (id.empty()) {
            LogMissingId(owner, tab);
            return false;
        }
        if (records.find(id) != records.end()) {
            LogDuplicateId(owner, tab, id);
            return false;
        }
        return true;
    }

private:
    static void LogMissingId(std::string_view owner, std::string_view tab);
    static void LogDuplicateId(std::string_view owner, std::string_view tab, const std::string& id);
};

}  // namespace GRVN::Services::Configs
