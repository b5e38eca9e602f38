/*
 * Tests lookups of police rows by id and by level, first on a configuration with three rows and
 * then on one that has not been loaded. A lookup answers an optional row, and a miss is an empty
 * optional rather than an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "QModules/EventsManager/EventBus.h"
#include "Services/Configs/Config.h"
#include "Services/Police/PoliceConfigService.h"
#include "src/Services/Configs/ConfigTestSupport.h"
#include "src/Support/ConfigRows.h"
#include "src/Support/LoadedConfig.h"

namespace GRVN::Services::Police {
namespace {

TEST(PoliceConfigServiceTest, AnswersRowsByIdAndTheFirstRowOfALevel) {
    auto data = Tests::MinimalConfigData();
    Tests::AddRow(data.police, "calm").level = 1;
    Tests::AddRow(data.police, "alert").level = 2;
    auto& alertToo = Tests::AddRow(data.police, "alert_too");
    alertToo.level = 2;
    alertToo.weaponId = "smg";
    const Tests::LoadedConfig config(std::move(data));
    const PoliceConfigService service(config.Config());

    EXPECT_EQ(service.GetPolice().size(), 3U);
    struct Case {
        std::optional<IPoliceConfigService::PoliceRow> found;
        std::optional<std::string> id;
    };
    // Level 2 is shared by alert and alert_too, and the row added first is the answer; alert_too
    // can still be reached by its id. Neither the id riot nor level 3 exists, so those lookups
    // expect no row.
    for (const Case& c :
         {Case{service.GetPoliceById("alert_too"), "alert_too"}, Case{service.GetPoliceById("riot"), std::nullopt},
          Case{service.GetPoliceByLevel(1), "calm"}, Case{service.GetPoliceByLevel(2), "alert"},
          Case{service.GetPoliceByLevel(3), std::nullopt}}) {
        EXPECT_EQ(c.found.has_value(), c.id.has_value());
        // EXPECT_EQ lets the test go on after a mismatch, so both optionals are checked before
        // they are read.
        if (c.found && c.id) {
            EXPECT_EQ(c.found->id, *c.id);
        }
    }
    EXPECT_EQ(service.GetPoliceById("alert_too")->weaponId, "smg");
}

// The loader's signal is not invoked here, so Config has no data to offer. The list is then empty
// and both lookups answer no row, even for an id and a level used in the test above.
TEST(PoliceConfigServiceTest, WithoutAConfigurationEveryLookupAnswersNone) {
    auto loader = std::make_shared<configtest::FakeConfigLoader>();
    auto config =
        std::make_shared<Configs::Config>(std::make_shared<QModules::EventsManager::EventBus>(), loader, loader);
    const PoliceConfigService service(config);

    EXPECT_TRUE(service.GetPolice().empty());
    EXPECT_FALSE(service.GetPoliceById("calm").has_value());
    EXPECT_FALSE(service.GetPoliceByLevel(1).has_value());
}

}  // namespace
}  // namespace GRVN::Services::Police
