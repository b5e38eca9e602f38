/*
 * Gives object tags compile-time names, so that a misspelt constant fails to build, where a
 * misspelt literal would simply compare unequal. Comparison of these string views is
 * case-sensitive.
 */
#pragma once

#include <string_view>

namespace k {

class Tags {
public:
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view MISSILE = "Missile";
};

}  // namespace k
