/*
 * Covers how the settings build file names, validate themselves and load from JSON. A variant's
 * name is the config name, the separator and the variant joined together, and a separate static
 * step turns a name into a resource path. Validation reports its findings through a caller's list
 * as well as its return value, and the cases pin both the messages and their order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QModules/GameConfiguration/GeneratedFileSettings.h"
#include "engine/json/Record.h"

namespace {

using QModules::EditorSupport::FolderReference;
using QModules::GameConfiguration::GeneratedFileSettings;

TEST(GeneratedFileSettingsTest, NamesTheVariantsFileUnderTheConfigsFolder) {
    GeneratedFileSettings settings;
    EXPECT_EQ(settings.GetNameForVariant("A"), "GameConfig_A");
    // The path step only puts the folder in front: "GameConfig_A" becomes "Configs/GameConfig_A",
    // with no file extension.
    EXPECT_EQ(GeneratedFileSettings::GetResourcePath(settings.GetNameForVariant("A")), "Configs/GameConfig_A");
    EXPECT_EQ(GeneratedFileSettings::GetResourcePath(settings.VariantName()), "Configs/VariantConfig");
    settings.SetConfigName("Balance");
    settings.SetNameSeparator("-");
    // Names are computed from the current settings, so both changes show at once: "Balance", "-"
    // and "B" give "Balance-B".
    EXPECT_EQ(settings.GetNameForVariant("B"), "Balance-B");
}

TEST(GeneratedFileSettingsTest, CollectsEveryProblem) {
    struct Case {
        std::function<void(GeneratedFileSettings&)> change;
        std::vector<std::string> errors;
    };
    // Each case changes one valid baseline and lists the messages in the order they must appear. A
    // master class name of blanks alone breaks two rules and so yields two messages.
    const std::vector<Case> cases = {
        {[](GeneratedFileSettings&) {}, {}},
        {[](GeneratedFileSettings& s) { s.SetOutputFolder({}); }, {"Please set Output folder"}},
        {[](GeneratedFileSettings& s) {
             // A path of blanks counts as unset even though the GUID is filled in.
             s.SetOutputFolder({"guid", "  "});
         },
         {"Please set Output folder"}},
        {[](GeneratedFileSettings& s) { s.SetMasterClassName("   "); },
         {"Master Class Name cannot be empty", "Master Class Name cannot contain spaces"}},
        {[](GeneratedFileSettings& s) { s.SetMasterClassName("Config Data"); },
         {"Master Class Name cannot contain spaces"}},
        {[](GeneratedFileSettings& s) { s.SetConfigName(""); }, {"Config Name cannot be empty"}},
        {[](GeneratedFileSettings& s) { s.SetNameSeparator(""); }, {"Name separator cannot be empty"}},
        {[](GeneratedFileSettings& s) { s.SetVariantName(""); }, {"Variant Name cannot be empty"}},
        {[](GeneratedFileSettings& s) { s.SetVariantName("GameConfig"); },
         {"Variant Name cannot be the same as Config Name"}},
        {[](GeneratedFileSettings& s) {
             // Both names are now equal as well, yet the message about identical names is not
             // expected on top of the two about emptiness.
             s.SetConfigName("");
             s.SetVariantName("");
         },
         {"Config Name cannot be empty", "Variant Name cannot be empty"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        GeneratedFileSettings settings;
        // The baseline needs an output folder, otherwise its message would be added to the cases
        // about names.
        settings.SetOutputFolder(FolderReference{"guid", "Assets/Generated"});
        cases[i].change(settings);
        // A message already in the list shows that validation appends to it, and that the result
        // depends only on problems found in this call: the unchanged baseline returns true
        // although the list is not empty.
        std::vector<std::string> errors{"earlier"};
        EXPECT_EQ(settings.IsValid(errors), cases[i].errors.empty()) << i;
        // Relies on the earlier message still being first; what remains is what validation added.
        errors.erase(errors.begin());
        EXPECT_EQ(errors, cases[i].errors) << i;
    }
}

TEST(GeneratedFileSettingsTest, ReadsFromItsAssetKeepingDefaultsForMissingMembers) {
    // Only two members are given, so the other three checked below must come from the defaults of
    // a newly constructed object.
    const std::optional<GeneratedFileSettings> settings = engine::json::FromText<GeneratedFileSettings>(
        R"({"m_configName": "Balance", "m_outputFolder": {"GUID": "g", "Path": "Assets/Gen"}})");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->ConfigName(), "Balance");
    EXPECT_EQ(settings->MasterClassName(), "ConfigData");
    EXPECT_EQ(settings->NameSeparator(), "_");
    EXPECT_EQ(settings->VariantName(), "VariantConfig");
    EXPECT_EQ(settings->OutputFolder().Path, "Assets/Gen");
}

}  // namespace
