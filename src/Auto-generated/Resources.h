#pragma once

#include <string_view>

namespace k {

// Paths of packaged resources, relative to content/Resources/ and without extension.
class Resources {
public:
    // The game's own resources.
    static constexpr std::string_view SETTINGS = "Analytics/Settings";
    static constexpr std::string_view PROJECT_CONTEXT = "ProjectContext";
    static constexpr std::string_view GAME_CONFIG_A = "Configs/GameConfig_A";
    static constexpr std::string_view VARIANT_CONFIG = "Configs/VariantConfig";

    // The tween library's settings.
    static constexpr std::string_view TWEEN_SETTINGS = "Tween/TweenSettings";

    // The outline effect's materials.
    static constexpr std::string_view OUTLINE_FILL = "Outline/OutlineFill";
    static constexpr std::string_view OUTLINE_MASK = "Outline/OutlineMask";

    // The text renderer's settings, line breaking, fonts, emoji sprites and styles.
    static constexpr std::string_view TEXT_SETTINGS = "Text/TextSettings";
    static constexpr std::string_view TEXT_LINE_BREAK_LEADING_CHARACTERS = "Text/LineBreaking/LeadingCharacters";
    static constexpr std::string_view TEXT_LINE_BREAK_FOLLOWING_CHARACTERS = "Text/LineBreaking/FollowingCharacters";
    static constexpr std::string_view FONT_BASE = "Text/Fonts/Base";
    static constexpr std::string_view FONT_BASE_DROP_SHADOW = "Text/Fonts/Base_DropShadow";
    static constexpr std::string_view FONT_BASE_FALLBACK = "Text/Fonts/Base_Fallback";
    static constexpr std::string_view FONT_BASE_OUTLINE = "Text/Fonts/Base_Outline";
    static constexpr std::string_view FONT_BASE_HIT_POINTS = "Text/Fonts/Base_HitPoints";
    static constexpr std::string_view FONT_BASE_MONEY_POINTS = "Text/Fonts/Base_MoneyPoints";
    static constexpr std::string_view TEXT_EMOJI_SPRITES = "Text/Sprites/Emoji";
    static constexpr std::string_view TEXT_DEFAULT_STYLE_SHEET = "Text/StyleSheets/Default";
};

}  // namespace k
