// Any answers of the configuration server (status and body of the client-id, data-version and
// download requests), with or without a cached and a packaged configuration, end a load exactly
// once, and what is cached afterwards is either what was cached before or a body that reads.
//
// Input: parts separated by "\n---\n": a header ("cache packaged clientid", each 0 or 1), then
// one answer per request, each its status line ("200", "500", "net", "timeout") and its body.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerDataLoader.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerSettings.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"
#include "QModules/GameConfiguration/GeneratedFileSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SimulatedClock.h"
#include "engine/json/Record.h"
#include "engine/net/HttpRequestManager.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/MemorySettingsStore.h"

namespace {

using QModules::GameConfiguration::ConfigLoader::ConfigData;
using QModules::GameConfiguration::ConfigLoader::VelmoConfigServerDataLoader;
using QModules::GameConfiguration::ConfigLoader::VelmoConfigServerSettings;

// The line breaks are part of the separator, so dashes inside a line of a body do not split it.
constexpr std::string_view SEPARATOR = "\n---\n";
// Compared as exact text at the end of a run to tell an untouched cache from a replaced one.
constexpr std::string_view CACHED = R"({"variant":"CACHED"})";

// What all inputs share. The member order matters: the request manager is constructed from the
// application and the transport, so both have to be declared before it.
struct Fixture {
    std::filesystem::path withPackage;
    std::filesystem::path withoutPackage;
    engine::Application application{std::make_unique<engine::SimulatedClock>()};
    std::shared_ptr<engine::net::ScriptedTransport> transport = std::make_shared<engine::net::ScriptedTransport>();
    std::shared_ptr<engine::net::HttpRequestManager> requests =
        std::make_shared<engine::net::HttpRequestManager>(application, transport);
    std::shared_ptr<VelmoConfigServerSettings> settings = std::make_shared<VelmoConfigServerSettings>();

    Fixture() {
        engine::Log::SetConsoleEnabled(false);
        // The process id keeps parallel fuzzers apart. The two directories differ only in whether
        // a packaged configuration file exists, so a run picks its case by choosing a path.
        const auto root = std::filesystem::temp_directory_path() / ("grvn-server-fuzz-" + std::to_string(getpid()));
        withPackage = root / "with";
        withoutPackage = root / "without";
        std::filesystem::create_directories(withPackage / "Configs");
        std::filesystem::create_directories(withoutPackage / "Configs");
        std::ofstream(withPackage / "Configs" / "GameConfig.json") << R"({"variant":"PACKAGED"})";
        settings->selectedServerAppId = "app";
        // The host is under a reserved name that never resolves; the answers come from the
        // scripted transport.
        settings->developmentServerUrl = "https://config.invalid/configuration-feeder";
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Returns one to four parts: the header and up to three answers. Further separators stay in the
// text of the last part. Even empty input gives one part, so the header can be read without a
// check. The parts are views into the input and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (parts.size() < 3) {
        const std::size_t at = text.find(SEPARATOR);
        if (at == std::string_view::npos) {
            break;
        }
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + SEPARATOR.size());
    }
    parts.push_back(text);
    return parts;
}

// Turns one part into a response: "500", a line break and "oops" become status 500 with an Http
// error and the body "oops". A part without a line break is all status and has an empty body.
engine::net::HttpResponse Answer(std::string_view part) {
    engine::net::HttpResponse response;
    const std::size_t lineEnd = part.find('\n');
    const std::string_view status = part.substr(0, lineEnd);
    response.body = lineEnd == std::string_view::npos ? std::string() : std::string(part.substr(lineEnd + 1));
    if (status == "net" || status == "timeout") {
        response.error = status == "net" ? engine::net::HttpErrorKind::Network : engine::net::HttpErrorKind::Timeout;
        response.errorText = "fault";
        // A request that failed in transit has no body, so any text after the status line is
        // dropped.
        response.body.clear();
        return response;
    }
    // Text that is no number gives status 0 with no error kind set, so the loader also meets
    // answers that are neither a success code nor a declared failure.
    response.statusCode = std::atoi(std::string(status).c_str());
    if (response.statusCode >= 400) {
        response.error = engine::net::HttpErrorKind::Http;
        response.errorText = "HTTP " + std::string(status);
    }
    return response;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& fixture = Shared();
    const std::vector<std::string_view> parts = Split({reinterpret_cast<const char*>(data), size});
    const std::string_view header = parts[0];
    // The flags sit at positions 0, 2 and 4, with a separating character between them: "1 0 1"
    // means cached, not packaged, with a client id. A header that is too short leaves the missing
    // flags off.
    const bool cached = header.size() > 0 && header[0] == '1';
    const bool packaged = header.size() > 2 && header[2] == '1';
    const bool hasClientId = header.size() > 4 && header[4] == '1';

    auto store = std::make_shared<engine::storage::MemorySettingsStore>();
    // The configuration and its data version are stored together, so the loader finds a matching
    // pair or neither.
    if (cached) {
        store->SetString(VelmoConfigServerDataLoader::CACHED_GAME_CONFIG_KEY, CACHED);
        store->SetString(VelmoConfigServerDataLoader::CACHED_DATA_VERSION_KEY, "1");
    }
    if (hasClientId) {
        store->SetString("VELMO_CACHED_CLIENT_ID", "client");
    }
    std::vector<engine::net::HttpResponse> answers;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        answers.push_back(Answer(parts[i]));
    }
    std::size_t next = 0;
    // The handler refers to locals of this call but stays in the shared transport afterwards, so
    // each run has to install its own before it makes a request. Answers are handed out in request
    // order, whatever the request asks for.
    fixture.transport->SetHandler([&](const engine::net::HttpRequest&) {
        if (next < answers.size()) {
            return answers[next++];
        }
        // Once the answers are used up, requests fail as network errors, so a load that asks for
        // more still gets a reply to end on.
        engine::net::HttpResponse none;
        none.error = engine::net::HttpErrorKind::Network;
        none.errorText = "no answer";
        return none;
    });

    auto resources =
        std::make_shared<const engine::assets::Resources>(packaged ? fixture.withPackage : fixture.withoutPackage);
    VelmoConfigServerDataLoader loader({fixture.requests, store, resources, "1.0"},
                                       std::make_shared<QModules::GameConfiguration::GameConfigurationTracker>(store),
                                       fixture.settings,
                                       std::make_shared<const QModules::GameConfiguration::GeneratedFileSettings>());
    // Counts successes and errors together. Both callbacks are in place before any polling, so an
    // ending reported during LoadAsync itself is counted too.
    int endings = 0;
    loader.OnConfigDataLoadError += [&] { ++endings; };
    loader.LoadAsync<ConfigData>([&](std::shared_ptr<const ConfigData> config) {
        // Success has to come with a configuration; having none must be reported through the error
        // event.
        if (!config) {
            __builtin_trap();
        }
        ++endings;
    });
    // A fixed number of polls, so a load that never ends shows up as a failed check below and not
    // as a hang.
    for (int poll = 0; poll < 8; ++poll) {
        fixture.requests->Poll();
    }
    // Zero endings mean a stuck load, two a result reported twice. A request still in flight would
    // reach into the next run through the shared manager.
    if (endings != 1 || fixture.requests->InFlightCount() != 0) {
        __builtin_trap();
    }
    const std::string stored = store->GetString(VelmoConfigServerDataLoader::CACHED_GAME_CONFIG_KEY);
    // A missing key passes, as does the text cached beforehand; anything else must have come from
    // this run and has to parse as a ConfigData.
    if (store->HasKey(VelmoConfigServerDataLoader::CACHED_GAME_CONFIG_KEY) && stored != CACHED &&
        !engine::json::FromText<ConfigData>(stored)) {
        __builtin_trap();  // a body that does not read was cached
    }
    return 0;
}
