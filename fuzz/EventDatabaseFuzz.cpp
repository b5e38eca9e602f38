// Any stored text of an event database loads, as its counts or logged and empty, without a crash;
// and whatever the database then saves loads back, without a warning, to the same counts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "QModules/EventsManager/EventDatabase.h"
#include "QModules/EventsManager/EventDatabaseRegistry.h"
#include "QModules/EventsManager/IEventExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/LogCapture.h"

namespace {

using QModules::EventsManager::EventDatabase;
using QModules::EventsManager::EventDatabaseRegistry;

// It aborts instead of using assert, so a failed check still stops the run when NDEBUG is defined.
void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Count {
    std::string name;
    int32_t registerCount;
    int64_t ticks;
};

// Takes a snapshot in the order the database lists its events, and stops the run on a blank name,
// a repeated name, or an entry without a registration or its time.
std::vector<Count> Counts(EventDatabase& database) {
    std::vector<Count> counts;
    std::unordered_set<std::string> seen;
    for (const std::string& name : database.GetAllRegisteredEvents()) {
        Check(!QModules::EventsManager::IEventExtensions::IsBlank(name));
        Check(seen.insert(name).second);
        const auto& entry = database.GetMetaData(name);
        // The last test also guards the dereference of lastRegister() just below.
        Check(entry.name() == name && entry.hasBeenRegistered() && entry.lastRegister().has_value());
        counts.push_back({name, entry.registerCount(), entry.lastRegister()->Ticks()});
    }
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so the console is silenced on the first input
    // only.
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string key = "EVENT_DATABASE_fuzz";
    auto clock = std::make_shared<engine::SimulatedClock>();
    auto settings = std::make_shared<engine::storage::MemorySettingsStore>();
    settings->SetString(key, std::string(reinterpret_cast<const char*>(data), size));

    EventDatabaseRegistry registry(settings, clock);
    EventDatabase database(registry, "fuzz");
    std::vector<Count> before = Counts(database);
    // Registering a name that is already listed must not add an entry, while an empty database
    // gains one: 3 names stay 3, and 0 become 1.
    const std::string counted = before.empty() ? "Fuzz" : before.front().name;
    database.Register(counted);
    database.Save();
    std::vector<Count> after = Counts(database);
    Check(after.size() == before.size() + (before.empty() ? 1 : 0));

    // Capturing starts only here because the first load may rightly warn about malformed input;
    // the reload of saved text may not.
    engine::testing::LogCapture log;
    // A second registry over the same settings makes the reload go through the stored text.
    EventDatabaseRegistry reloadedRegistry(settings, clock);
    EventDatabase reloaded(reloadedRegistry, "fuzz");
    Check(log.Count(engine::LogLevel::Warning) == 0);
    const std::vector<Count> again = Counts(reloaded);
    Check(again.size() == after.size());
    for (size_t i = 0; i < again.size(); ++i) {
        // Entries are compared by position, so their order must survive the save as well.
        Check(again[i].name == after[i].name && again[i].registerCount == after[i].registerCount &&
              again[i].ticks == after[i].ticks);
    }
    return 0;
}
