#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace k {

// The scenes of the build list, in build order; "Init" is the scene opened first.
class Scenes {
public:
    static constexpr std::string_view INIT = "Init";
    static constexpr std::string_view LOBBY = "Lobby";
    static constexpr std::string_view GAMEPLAY_TEST = "GameplayTest";
    static constexpr std::string_view LIGHTING_TEST = "LightingTest";
    static constexpr std::string_view MAP = "Map";
    static constexpr std::string_view GAMEPLAY_CONTROLS_TEST = "GameplayControlsTest";
    static constexpr std::string_view TDMNEIGHBORHOOD_LEVEL = "TDMNeighborhoodLevel";
    static constexpr std::string_view TDMMAP_FOR_TEAMS = "TDMMapForTeams";
    static constexpr std::string_view TDMBANK_LEVEL = "TDMBankLevel";
    static constexpr std::string_view CMMAP_FOR_TEAMS = "CMMapForTeams";
    static constexpr std::string_view MAIN_MENU = "MainMenu";

    static constexpr int32_t TOTAL_SCENES = 11;

    // The build list: a scene's build index is its position here.
    static constexpr std::array<std::string_view, TOTAL_SCENES> BUILD_LIST{
        INIT,
        LOBBY,
        GAMEPLAY_TEST,
        LIGHTING_TEST,
        MAP,
        GAMEPLAY_CONTROLS_TEST,
        TDMNEIGHBORHOOD_LEVEL,
        TDMMAP_FOR_TEAMS,
        TDMBANK_LEVEL,
        CMMAP_FOR_TEAMS,
        MAIN_MENU,
    };

    // The build index after the active scene's, wrapping to 0 after the last.
    static constexpr int32_t nextSceneIndex(int32_t activeSceneBuildIndex) {
        const int32_t next = activeSceneBuildIndex + 1;
        return next >= TOTAL_SCENES ? 0 : next;
    }
};

}  // namespace k
