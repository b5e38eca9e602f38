#pragma once

#include <string>

#include "QModules/GameConfiguration/ConfigLoader/ConfigData.h"

namespace GRVN::Tests {

// A configuration with its version and settings rows "main" and empty tabs.
inline QModules::GameConfiguration::ConfigLoader::ConfigData MinimalConfigData() {
    QModules::GameConfiguration::ConfigLoader::ConfigData data;
    data.variant = "A";
    data.version["main"].id = "main";
    data.version["main"].patch = 1;
    data.settings["main"].id = "main";
    return data;
}

// Adds a row under `key` whose own id is `id`, and returns it for the test to fill in.
template <typename Row>
Row& AddRow(QModules::GameConfiguration::ConfigLoader::ConfigData::Tab<Row>& tab, const std::string& key,
            const std::string& id) {
    Row& row = tab[key];
    row.id = id;
    return row;
}

template <typename Row>
Row& AddRow(QModules::GameConfiguration::ConfigLoader::ConfigData::Tab<Row>& tab, const std::string& id) {
    return AddRow(tab, id, id);
}

}  // namespace GRVN::Tests
