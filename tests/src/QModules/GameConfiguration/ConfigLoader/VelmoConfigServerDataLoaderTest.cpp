/*
 * Runs the config server loader against a real loopback HTTP server, with frames stepped by hand
 * and time-outs in real time. A load gets a client id, asks for the version, and then either uses
 * what is already held or downloads the new configuration. When a step fails, it falls back to the
 * cached text, then the packaged file, then the error callback. The fixture scripts the server's
 * answers and fills the cache and the package, so a delivered variant name tells where the
 * configuration came from. The settings checks and log masking are tested apart from the server.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerDataLoader.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerLoginController.h"
#include "QModules/GameConfiguration/ConfigLoader/VelmoConfigServerSettings.h"
#include "QModules/GameConfiguration/ConfigLoader/WebRequestHelper.h"
#include "QModules/GameConfiguration/GameConfigurationTracker.h"
#include "QModules/GameConfiguration/GeneratedFileSettings.h"
#include "engine/assets/Resources.h"
#include "engine/net/HttpRequestManager.h"
#include "engine/net/LoopbackServer.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"

namespace QModules::GameConfiguration::ConfigLoader {
namespace {

using engine::testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using Mode = Reply::Mode;
using namespace std::chrono_literals;

constexpr const char* PREFIX = "<color=#D9E042>[Game Configuration] </color>";
// The blank at the end is part of the key; without it the tests would look under a different entry
// than the loader uses.
constexpr const char* CONFIG_KEY = "VELMO_CACHED_GAME_CONFIG ";
constexpr const char* VERSION_KEY = "VELMO_CACHED_DATA_VERSION";
constexpr const char* CLIENT_ID_KEY = "VELMO_CACHED_CLIENT_ID";
// Login requests get this long; the download twice as long.
constexpr float TIMEOUT_SECONDS = 0.25f;

// The smallest useful configuration text. Each test gives a different variant name to each source,
// which is how a result is traced back to the server, the cache or the package.
std::string Config(const std::string& variant) {
    return R"({"variant":")" + variant + R"(","settings":{"main":{"id":"main"}}})";
}

const Reply CLIENT_ID_OK{200, "client-7"};
// An empty cache is announced to the server as 0.0.0, so this answer differs from it and a first
// load goes on to the download.
const Reply VERSION_OK{200, "2.0.0"};

// What the loopback server answers to each of the three requests.
struct Script {
    Reply clientId = CLIENT_ID_OK;
    Reply version = VERSION_OK;
    Reply config{200, Config("SERVER")};
};

class VelmoConfigServerDataLoaderTest : public ::testing::Test {
protected:
    // The result of one load. The variant stays empty when nothing was delivered, and errors
    // counts the calls of the error callback, so a load that reports twice is noticed.
    struct Outcome {
        std::optional<std::string> variant;
        int32_t errors = 0;
        std::chrono::steady_clock::duration elapsed{};
    };

    // Points the settings at the loopback server and selects an app id that contains a blank, so
    // that the escaping of queries is exercised in each load.
    VelmoConfigServerDataLoaderTest() {
        std::filesystem::create_directories(m_content / "Configs");
        Serve(Script{});
        m_serverSettings->serverOptions = std::vector<ConfigServerData>{{"Local", "app 1", EServerType::DEVELOPMENT}};
        m_serverSettings->selectedServerAppId = "app 1";
        m_serverSettings->developmentServerUrl = m_server.BaseUrl() + "/configuration-feeder";
        m_serverSettings->requestTimeout = TIMEOUT_SECONDS;
        // Half a second. With a quarter second for each of the two login requests, a load whose
        // steps all ran to their limits would wait about one second.
        m_serverSettings->downloadTimeout = 2 * TIMEOUT_SECONDS;
    }
    ~VelmoConfigServerDataLoaderTest() override { std::filesystem::remove_all(m_content); }

    // The version and the download share one path and differ only in that the download carries the
    // client id in its query, so the handler tells them apart by that. The script is copied into
    // the handler, and calling this again swaps the answers for later requests.
    void Serve(Script script) {
        m_server.SetHandler([script](const LoopbackServer::Received& received) {
            if (received.path == "/configuration-feeder/clientId") {
                return script.clientId;
            }
            return received.query.contains("coordinate.clientId") ? script.config : script.version;
        });
    }

    void Package(const std::string& text) { std::ofstream(m_content / "Configs" / "GameConfig.json") << text; }

    // Writes the version and text as an earlier download would have left them. No client id is
    // stored, so the next load still begins by asking for one.
    void Cache(const std::string& version, const std::string& text) {
        m_store->SetString(VERSION_KEY, version);
        m_store->SetString(CONFIG_KEY, text);
    }

    // Loaders made here share the request manager, store, tracker and server settings. A new
    // loader therefore stands for a new start of the game with the same stored data, and settings
    // can be changed between loads.
    std::unique_ptr<VelmoConfigServerDataLoader> MakeLoader(
        std::shared_ptr<const engine::assets::Resources> resources = nullptr) {
        if (!resources) {
            resources = std::make_shared<const engine::assets::Resources>(m_content);
        }
        return std::make_unique<VelmoConfigServerDataLoader>(
            VelmoConfigServerDataLoader::Dependencies{m_requests, m_store, resources, "1.0 beta"}, m_tracker,
            m_serverSettings, std::make_shared<const GeneratedFileSettings>());
    }

    // Runs one server load to its end (or two seconds), in real time.
    Outcome LoadFromServer(VelmoConfigServerDataLoader& loader) {
        Outcome outcome;
        bool ended = false;
        // Either callback ends the wait, so a load that calls neither shows up as no variant, no
        // error and an elapsed time of about two seconds.
        loader.OnConfigDataLoadError += [&] { ++outcome.errors, ended = true; };
        const auto started = std::chrono::steady_clock::now();
        loader.LoadAsync<ConfigData>([&](std::shared_ptr<const ConfigData> config) {
            outcome.variant = config->variant;
            ended = true;
        });
        StepUntil([&] { return ended; });
        outcome.elapsed = std::chrono::steady_clock::now() - started;
        // Nothing more arrives afterwards.
        m_world.StepFrames(3);
        return outcome;
    }

    // The temporary loader lives until the whole return expression is done, so it outlasts the
    // load it runs.
    Outcome LoadFromServer() { return LoadFromServer(*MakeLoader()); }

    // Steps frames until the condition holds or two seconds have passed. It does not fail when the
    // time runs out, so the caller has to check the result. The short sleep lets real time go by
    // between frames, which the server's delays and the time-outs depend on.
    template <typename Done>
    void StepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_world.StepFrames(1);
            std::this_thread::sleep_for(1ms);
        }
    }

    // Lists the requests in the order the server received them, marking the download, since its
    // path alone looks the same as the version request.
    std::vector<std::string> ServerPaths() const {
        std::vector<std::string> paths;
        for (const auto& received : m_server.Requests()) {
            paths.push_back(received.method + " " + received.path +
                            (received.query.contains("coordinate.clientId") ? " download" : ""));
        }
        return paths;
    }

    // Keeps only the lines that start with the module's prefix and strips it, so messages from
    // other code do not disturb the comparisons.
    std::vector<std::string> ModuleLines(engine::LogLevel level) {
        std::vector<std::string> lines;
        for (const std::string& line : m_world.Logs().Lines(level)) {
            if (line.rfind(PREFIX, 0) == 0) {
                lines.push_back(line.substr(std::string(PREFIX).size()));
            }
        }
        return lines;
    }

    engine::testing::World m_world;
    // The process id and the test name keep test runs side by side out of each other's folder,
    // which matters because the destructor deletes the whole of it.
    std::filesystem::path m_content =
        std::filesystem::temp_directory_path() / ("grvn-config-server-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    LoopbackServer m_server{[](const LoopbackServer::Received&) { return Reply{}; }};
    // The manager is built from the world's application, so m_world has to stay declared above it;
    // members are initialized in declaration order.
    std::shared_ptr<engine::net::HttpRequestManager> m_requests =
        std::make_shared<engine::net::HttpRequestManager>(m_world.App());
    std::shared_ptr<engine::storage::MemorySettingsStore> m_store =
        std::make_shared<engine::storage::MemorySettingsStore>();
    std::shared_ptr<GameConfigurationTracker> m_tracker = std::make_shared<GameConfigurationTracker>(m_store);
    std::shared_ptr<VelmoConfigServerSettings> m_serverSettings = std::make_shared<VelmoConfigServerSettings>();
};

TEST_F(VelmoConfigServerDataLoaderTest, AFirstLoginAsksForAClientIdStoresItAndDownloadsTheConfiguration) {
    const Outcome outcome = LoadFromServer();

    EXPECT_EQ(outcome.variant, "SERVER");
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(ServerPaths(),
              (std::vector<std::string>{"POST /configuration-feeder/clientId", "GET /configuration-feeder/config",
                                        "GET /configuration-feeder/config download"}));
    const auto requests = m_server.Requests();
    EXPECT_EQ(requests[0].query.at("appId"), "app 1");
    // The whole query is compared, which also shows that the version request carries no client id.
    // With nothing cached the data version sent is 0.0.0.
    EXPECT_EQ(requests[1].query, (std::map<std::string, std::string>{{"coordinate.appId", "app 1"},
                                                                     {"protocolVersion", "2.0"},
                                                                     {"coordinate.appVersion", "1.0 beta"},
                                                                     {"coordinate.dataVersion", "0.0.0"}}));
    // The download names the version the server has just answered, not the one in the cache.
    EXPECT_EQ(requests[2].query.at("coordinate.dataVersion"), "2.0.0");
    EXPECT_EQ(requests[2].query.at("coordinate.clientId"), "client-7");
    EXPECT_EQ(m_store->GetString(CLIENT_ID_KEY), "client-7");
    EXPECT_EQ(m_store->GetString(CONFIG_KEY), Config("SERVER"));
    EXPECT_EQ(m_store->GetString(VERSION_KEY), "2.0.0");
    EXPECT_EQ(m_tracker->userData().config, "SERVER");
    EXPECT_EQ(m_store->SaveCount(), 2) << "once for the client id, once for the downloaded configuration";

    const std::string base = m_server.BaseUrl() + "/configuration-feeder";
    // The log shows the queries as sent, with each blank escaped as %20, while the server side
    // above sees them decoded again.
    EXPECT_EQ(ModuleLines(engine::LogLevel::Info),
              (std::vector<std::string>{
                  "CreateClientId", "SendRequest :: url: " + base + "/clientId?appId=app%201", "Client id: client-7",
                  "DownloadConfigVersion",
                  "SendRequest :: url: " + base +
                      "/config?coordinate.appId=app%201&protocolVersion=2.0&coordinate.appVersion=1.0%20beta"
                      "&coordinate.dataVersion=0.0.0",
                  "DownloadConfig",
                  "SendRequest :: url: " + base +
                      "/config?coordinate.appId=app%201&protocolVersion=2.0&coordinate.appVersion=1.0%20beta"
                      "&coordinate.dataVersion=2.0.0&coordinate.clientId=client-7",
                  "Returning Vemlo server config"}));
    EXPECT_TRUE(ModuleLines(engine::LogLevel::Error).empty());
}

TEST_F(VelmoConfigServerDataLoaderTest, TheCachedVersionDecidesWhetherToDownload) {
    struct Case {
        const char* name;
        const char* cachedVersion;
        std::optional<std::string> cachedText;
        bool packaged;
        std::string variant;
        bool downloads;
    };
    // The server always answers 2.0.0. An equal cached version means no download as long as there
    // is cached text or a packaged file to deliver; with neither, the download happens anyway. A
    // cached 1.0.0 leads to a download even though both other sources are there.
    const std::vector<Case> cases = {
        {"equal version, cached text", "2.0.0", Config("CACHED"), true, "CACHED", false},
        {"equal version, no cached text", "2.0.0", std::nullopt, true, "PACKAGED", false},
        {"equal version, nothing to deliver", "2.0.0", std::nullopt, false, "SERVER", true},
        {"changed version", "1.0.0", Config("CACHED"), true, "SERVER", true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_store->DeleteAll();
        std::filesystem::remove(m_content / "Configs" / "GameConfig.json");
        // With a client id already stored, the login starts at the version request, which is why
        // expected below begins there.
        m_store->SetString(CLIENT_ID_KEY, "client-7");
        m_store->SetString(VERSION_KEY, testCase.cachedVersion);
        if (testCase.cachedText) {
            m_store->SetString(CONFIG_KEY, *testCase.cachedText);
        }
        if (testCase.packaged) {
            Package(Config("PACKAGED"));
        }
        // The server keeps the requests of earlier cases, so only those after this count belong to
        // the current load.
        const std::size_t before = m_server.Requests().size();

        const Outcome outcome = LoadFromServer();

        EXPECT_EQ(outcome.variant, testCase.variant);
        const auto paths = ServerPaths();
        const std::vector<std::string> sent(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end());
        std::vector<std::string> expected = {"GET /configuration-feeder/config"};
        if (testCase.downloads) {
            expected.push_back("GET /configuration-feeder/config download");
        }
        EXPECT_EQ(sent, expected) << "a stored client id sends no client-id request";
        // The stored version changes only together with a downloaded text; a load served from the
        // cache or the package leaves it as it was.
        EXPECT_EQ(m_store->GetString(VERSION_KEY), testCase.downloads ? "2.0.0" : testCase.cachedVersion);
    }
}

// Every fault of the server ends within its time-out in the cached configuration, else the
// packaged one, else the reported failure; a bad answer never reaches the cache.
TEST_F(VelmoConfigServerDataLoaderTest, EveryServerFaultFallsBackToTheCacheThenThePackagedFileThenTheError) {
    struct Fault {
        const char* name;
        Script script;
        // Only the start of the first module error is compared, because the rest can hold details
        // from the network layer or the JSON reader.
        const char* errorStart;
    };
    // Blanks between JSON tokens are legal, so the oversized body is still well formed and can be
    // refused only for its length: over 5000 bytes against the limit of 4000 set below.
    const std::string big(5000, ' ');
    // Replies left out of a script keep their good defaults, so each entry breaks exactly one
    // request. The first group fails during login, before any download, and the rest fail at the
    // download itself or when its body is read. The slow version answers after 1000 ms, well past
    // the 250 ms limit.
    const std::vector<Fault> faults = {
        {"client id 500", {{500, "no"}}, "Login Error: 500 :: HttpError: HTTP 500"},
        {"client id never", {{200, "", Mode::Never}}, "Login Error: 0 :: NetworkError: "},
        {"client id empty", {{200, ""}}, "Login Error: 200 :: Download didn't succeed"},
        {"version slow", {CLIENT_ID_OK, {200, "2.0.0", Mode::Slow, 1000ms}}, "Login Error: 0 :: NetworkError: "},
        {"version 503", {CLIENT_ID_OK, {503, ""}}, "Login Error: 503 :: HttpError: HTTP 503"},
        {"download 500",
         {CLIENT_ID_OK, VERSION_OK, {500, "oops"}},
         "Couldn't load game config from server: erroCorde = 500 :: HttpError"},
        {"download never",
         {CLIENT_ID_OK, VERSION_OK, {200, "", Mode::Never}},
         "Couldn't load game config from server: erroCorde = 0 "},
        {"download truncated",
         {CLIENT_ID_OK, VERSION_OK, {200, Config("HALF"), Mode::Truncated}},
         "Couldn't load game config from"},
        {"download garbage", {CLIENT_ID_OK, VERSION_OK, {200, "<html>garbage"}}, "Couldn't read game config: "},
        {"download wrong kinds", {CLIENT_ID_OK, VERSION_OK, {200, R"({"variant":7})"}}, "Couldn't read game config: "},
        {"download too large",
         {CLIENT_ID_OK, VERSION_OK, {200, "{\"variant\":\"BIG\"" + big + "}"}},
         "Couldn't load game config from"},
    };
    m_serverSettings->maxConfigBytes = 4000;
    enum class Fallback { Cache, Packaged, Nothing };
    for (const Fault& fault : faults) {
        // Each fault is run against all three fallbacks, 33 loads in total.
        for (const Fallback fallback : {Fallback::Cache, Fallback::Packaged, Fallback::Nothing}) {
            SCOPED_TRACE(std::string(fault.name) + " / fallback " + std::to_string(static_cast<int>(fallback)));
            // This also removes the client id stored by the previous load; otherwise that request
            // would be skipped and its faults never reached.
            m_store->DeleteAll();
            m_world.Logs().Clear();
            std::filesystem::remove(m_content / "Configs" / "GameConfig.json");
            if (fallback == Fallback::Cache) {
                // The cached version must differ from the server's 2.0.0, or the equal version
                // would deliver the cache without trying the faulty download.
                Cache("1.0.0", Config("CACHED"));
            }
            // In the cache case the packaged file is there as well, so getting CACHED proves which
            // of the two comes first.
            if (fallback != Fallback::Nothing) {
                Package(Config("PACKAGED"));
            }
            Serve(fault.script);

            const Outcome outcome = LoadFromServer();

            const std::optional<std::string> expected =
                fallback == Fallback::Cache      ? std::optional<std::string>("CACHED")
                : fallback == Fallback::Packaged ? std::optional<std::string>("PACKAGED")
                                                 : std::nullopt;
            EXPECT_EQ(outcome.variant, expected);
            EXPECT_EQ(outcome.errors, expected ? 0 : 1);
            // The limit lies above the roughly one second that the time-outs can add up to and
            // below the two seconds after which StepUntil gives up, so it shows that the load
            // ended by itself.
            EXPECT_LT(outcome.elapsed, 1500ms);
            // The cache must be just as it was before the load; a key that was never stored reads
            // back as an empty text.
            EXPECT_EQ(m_store->GetString(CONFIG_KEY), fallback == Fallback::Cache ? Config("CACHED") : "");
            EXPECT_EQ(m_store->GetString(VERSION_KEY), fallback == Fallback::Cache ? "1.0.0" : "");
            const auto errors = ModuleLines(engine::LogLevel::Error);
            // Fatal because the checks below take the first and the last element.
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors[0].rfind(fault.errorStart, 0), 0u) << errors[0];
            if (fallback == Fallback::Nothing) {
                // The packaged file is the last source tried, so its absence is the last error,
                // after the one that names the server fault.
                EXPECT_EQ(errors.back(), "Couldn't find 'Configs/GameConfig' file on a Resource folder");
            }
        }
    }
}

TEST_F(VelmoConfigServerDataLoaderTest, ALaterStartAfterABadBodyStillLoadsThePreviousGoodConfiguration) {
    Serve({CLIENT_ID_OK, {200, "1.0.0"}, {200, Config("GOOD")}});
    EXPECT_EQ(LoadFromServer().variant, "GOOD");

    // The body breaks off after "settings", so the new version is announced but its text cannot be
    // read.
    Serve({CLIENT_ID_OK, {200, "2.0.0"}, {200, "{\"variant\":\"BAD\",\"settings\":"}});
    EXPECT_EQ(LoadFromServer().variant, "GOOD");
    EXPECT_EQ(m_store->GetString(CONFIG_KEY), Config("GOOD"));
    // The version has to stay with the text it describes. Had 2.0.0 been stored beside the old
    // text, a later start meeting the same server version would take that text as current and skip
    // the download.
    EXPECT_EQ(m_store->GetString(VERSION_KEY), "1.0.0");

    // The next start finds the server down.
    m_serverSettings->developmentServerUrl = "http://127.0.0.1:1/configuration-feeder";
    EXPECT_EQ(LoadFromServer().variant, "GOOD");

    // And a later one finds it fixed: the new version is downloaded.
    m_serverSettings->developmentServerUrl = m_server.BaseUrl() + "/configuration-feeder";
    Serve({CLIENT_ID_OK, {200, "2.0.1"}, {200, Config("FIXED")}});
    EXPECT_EQ(LoadFromServer().variant, "FIXED");
    EXPECT_EQ(m_store->GetString(VERSION_KEY), "2.0.1");
}

TEST_F(VelmoConfigServerDataLoaderTest, CachedAndDefaultLoadsReportAFailureThroughTheErrorCallback) {
    auto loader = MakeLoader();
    std::vector<std::string> delivered;
    int32_t errors = 0;
    loader->OnConfigDataLoadError += [&] { ++errors; };
    auto onLoaded = [&](std::shared_ptr<const ConfigData> config) { delivered.push_back(config->variant); };

    // Both loads call back before they return, so the count can be checked at once without
    // stepping a frame. With no cache, the cached load goes on to the packaged file and reports an
    // error only when that is missing too.
    loader->LoadCachedDataAsync<ConfigData>(onLoaded);
    loader->LoadDefaultDataAsync<ConfigData>(onLoaded);
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(ModuleLines(engine::LogLevel::Error),
              (std::vector<std::string>(2, "Couldn't find 'Configs/GameConfig' file on a Resource folder")));

    // A packaged file that cannot be read counts as a failure just like a missing one.
    Package("not json");
    loader->LoadDefaultDataAsync<ConfigData>(onLoaded);
    EXPECT_EQ(errors, 3);

    Package(Config("PACKAGED"));
    loader->LoadCachedDataAsync<ConfigData>(onLoaded);
    // A damaged cache falls through to the packaged file without calling the error callback.
    Cache("1", "{broken");
    loader->LoadCachedDataAsync<ConfigData>(onLoaded);
    Cache("1", Config("CACHED"));
    loader->LoadCachedDataAsync<ConfigData>(onLoaded);
    loader->LoadDefaultDataAsync<ConfigData>(onLoaded);
    // In order: no cache, a broken cache, a good cache, and the default load, which takes the
    // packaged file even though a good cache exists.
    EXPECT_EQ(delivered, (std::vector<std::string>{"PACKAGED", "PACKAGED", "CACHED", "PACKAGED"}));
    EXPECT_EQ(errors, 3);
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(VelmoConfigServerDataLoaderTest, WithTheGamesOwnContentAndNoServerOrCacheTheFailureIsReported) {
    // No server is expected to listen on this port, so the login fails without an answer.
    m_serverSettings->developmentServerUrl = "http://127.0.0.1:1/configuration-feeder";
    auto loader = MakeLoader(std::make_shared<const engine::assets::Resources>());
    // Shows that the game's own content is really being read. It holds files per variant but no
    // plain GameConfig, so the failure below comes from that one file and not from a wrong folder.
    ASSERT_TRUE(engine::assets::Resources().Exists("Configs/GameConfig_A"));

    const Outcome outcome = LoadFromServer(*loader);

    EXPECT_EQ(outcome.variant, std::nullopt);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(ModuleLines(engine::LogLevel::Error).back(),
              "Couldn't find 'Configs/GameConfig' file on a Resource folder");
}

TEST_F(VelmoConfigServerDataLoaderTest, LoadsShareOneRequestManagerAndEachKeepsItsOwnParser) {
    Package(Config("PACKAGED"));
    auto first = MakeLoader();
    auto second = MakeLoader();
    std::vector<std::string> firstSeen;
    std::vector<std::string> secondSeen;
    first->LoadAsync<ConfigData>(
        [&](std::shared_ptr<const ConfigData> config) { firstSeen.push_back(config->variant); });
    // The default load delivers during the call, while the first loader's own server load is still
    // waiting; that is why "default PACKAGED" comes first in the list.
    first->LoadDefaultDataAsync<ConfigData>(
        [&](std::shared_ptr<const ConfigData> config) { firstSeen.push_back("default " + config->variant); });
    second->LoadAsync<ConfigData>(
        [&](std::shared_ptr<const ConfigData> config) { secondSeen.push_back(config->variant); });
    // One login request for each loader; the default load sends none.
    EXPECT_EQ(m_requests->InFlightCount(), 2);

    StepUntil([&] { return firstSeen.size() == 2 && secondSeen.size() == 1; });
    EXPECT_EQ(firstSeen, (std::vector<std::string>{"default PACKAGED", "SERVER"}));
    EXPECT_EQ(secondSeen, (std::vector<std::string>{"SERVER"}));
    EXPECT_EQ(m_requests->InFlightCount(), 0);
}

TEST_F(VelmoConfigServerDataLoaderTest, ALoaderDestroyedDuringALoadEndsItSilently) {
    // The delay of 100 ms is shorter than the download's time-out, so the answer would have been
    // accepted had the loader lived on.
    Serve({CLIENT_ID_OK, VERSION_OK, {200, Config("LATE"), Mode::Slow, 100ms}});
    auto loader = MakeLoader();
    bool called = false;
    loader->OnConfigDataLoadError += [&] { called = true; };
    loader->LoadAsync<ConfigData>([&](std::shared_ptr<const ConfigData>) { called = true; });
    // The third request is the download, so the loader is destroyed exactly while it waits for the
    // configuration.
    StepUntil([&] { return m_server.Requests().size() == 3; });
    loader.reset();
    // Frames go on until the manager has no request left, which gives a late callback or cache
    // write the chance to show itself.
    StepUntil([&] { return m_requests->InFlightCount() == 0; });
    EXPECT_EQ(m_requests->InFlightCount(), 0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(m_store->HasKey(CONFIG_KEY));
}

TEST_F(VelmoConfigServerDataLoaderTest, ClearingTheCachesDeletesTheirKeysAndSaves) {
    // Filling the store does not save it, so the counts below come from the two clear calls alone,
    // one save each.
    Cache("1", Config("CACHED"));
    m_store->SetString(CLIENT_ID_KEY, "client-7");
    auto loader = MakeLoader();

    loader->ClearUserCache();
    EXPECT_FALSE(m_store->HasKey(CLIENT_ID_KEY));
    EXPECT_EQ(m_store->SaveCount(), 1);
    // Clearing the user cache removes only the client id and leaves the configuration alone.
    EXPECT_TRUE(m_store->HasKey(CONFIG_KEY));

    loader->ClearConfigCache();
    EXPECT_FALSE(m_store->HasKey(CONFIG_KEY));
    EXPECT_FALSE(m_store->HasKey(VERSION_KEY));
    EXPECT_EQ(m_store->SaveCount(), 2);
}

TEST(VelmoConfigServerSettingsTest, ValidationNamesEveryProblem) {
    VelmoConfigServerSettings settings;
    std::vector<std::string> errors;
    EXPECT_FALSE(settings.IsValid(errors));
    // Validation does not stop at the first problem; default settings fail three checks and each
    // one adds its own message.
    EXPECT_EQ(errors, (std::vector<std::string>{"At least 1 server option has to be set",
                                                "the selected server option has to have 'appId' defined",
                                                "the selected server type has to have an https address"}));

    settings.serverOptions = std::vector<ConfigServerData>{{"Live", "app", EServerType::PRODUCTION}};
    settings.selectedServerAppId = "app";
    settings.selectedServerType = EServerType::PRODUCTION;
    settings.productionServerUrl = "https://config.example.com/configuration-feeder";
    errors.clear();
    EXPECT_TRUE(settings.IsValid(errors));
    EXPECT_TRUE(errors.empty());
    // A server type without an address and a value outside the enum both give an empty text, so
    // callers need to handle only one kind of missing address.
    EXPECT_EQ(settings.GetServerUrl(EServerType::DEVELOPMENT), "");
    EXPECT_EQ(settings.GetServerUrl(static_cast<EServerType>(7)), "");

    // Plain http is accepted only when the whole host is a loopback name. The second entry merely
    // begins like a loopback address and is refused, and so is a scheme with no host after it.
    for (const char* url : {"http://config.example.com/x", "http://127.0.0.1.example.com/x", "ftp://x", "https://"}) {
        EXPECT_FALSE(VelmoConfigServerSettings::IsAllowedServerUrl(url)) << url;
    }
    for (const char* url : {"https://a/x", "http://127.0.0.1:8080/x", "http://localhost/x"}) {
        EXPECT_TRUE(VelmoConfigServerSettings::IsAllowedServerUrl(url)) << url;
    }
    // Two options are equal when app id and server type agree; the display name does not count.
    EXPECT_EQ(ConfigServerData({"A", "app", EServerType::PRODUCTION}),
              ConfigServerData({"B", "app", EServerType::PRODUCTION}));
    EXPECT_FALSE(ConfigServerData({"A", "app", EServerType::PRODUCTION}) ==
                 ConfigServerData({"A", "app", EServerType::DEVELOPMENT}));
}

TEST_F(VelmoConfigServerDataLoaderTest, AServerTypeWithoutAnAllowedAddressIsALoginError) {
    // Plain http to a host that is not loopback is refused before a request is sent, hence the
    // status 0 in the log and the empty request list. The load still falls back to the packaged
    // file.
    m_serverSettings->developmentServerUrl = "http://config.example.com/configuration-feeder";
    Package(Config("PACKAGED"));
    EXPECT_EQ(LoadFromServer().variant, "PACKAGED");
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(ModuleLines(engine::LogLevel::Error).at(0), "Login Error: 0 :: Invalid Config Server Settings");

    std::vector<std::string> errors;
    EXPECT_FALSE(MakeLoader()->IsValid(errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"Invalid Config Server Settings", "Invalid File settings"}))
        << "the default file settings name no output folder";
}

// The second argument says whether secrets may be logged. Passing it by hand lets both forms be
// tested in either build; without secrets the URL is cut at its query and the client id is
// replaced by a fixed text.
TEST(WebRequestHelperTest, ReleaseBuildsKeepTheClientIdAndTheQueryOutOfTheLog) {
    const std::string url = "https://h/configuration-feeder/config?coordinate.clientId=secret";
    EXPECT_EQ(WebRequestHelper::LoggedUrl(url, true), url);
    EXPECT_EQ(VelmoConfigServerLoginController::ClientIdLogLine("secret", true), "Client id: secret");
    EXPECT_EQ(WebRequestHelper::LoggedUrl(url, false), "https://h/configuration-feeder/config");
    EXPECT_EQ(VelmoConfigServerLoginController::ClientIdLogLine("secret", false), "Client id: (hidden)");
#ifdef GRVN_DEVELOPMENT_BUILD
    // Ties the default to the build: secrets are logged only where GRVN_DEVELOPMENT_BUILD is
    // defined.
    EXPECT_TRUE(WebRequestHelper::LOG_SECRETS);
#else
    EXPECT_FALSE(WebRequestHelper::LOG_SECRETS);
#endif
}

}  // namespace
}  // namespace QModules::GameConfiguration::ConfigLoader
