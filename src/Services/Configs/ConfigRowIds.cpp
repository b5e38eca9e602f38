/*
 * Writes the error lines for rows that CanAdd refuses; nothing here touches the records, so the
 * skipping itself rests on the caller obeying the false result, and the first row with an id wins.
 */
#include "Services/Configs/ConfigRowIds.h"

#include <fmt/format.h>

#include "Utils/Logger/GRVNLogger.h"

namespace GRVN::Services::Configs {

void ConfigRowIds::LogMissingId(std::string_view owner, std::string_view tab) {
    GRVNLogger::LogError(
        [&] { return fmt::format("[{}] LoadConfigData: skipped a {} row without an id", owner, tab); });
}

void ConfigRowIds::LogDuplicateId(std::string_view owner, std::string_view tab, const std::string& id) {
    GRVNLogger::LogError(
        [&] { return fmt::format("[{}] LoadConfigData: skipped a second {} row with the id {}", owner, tab, id); });
}

}  // namespace GRVN::Services::Configs
