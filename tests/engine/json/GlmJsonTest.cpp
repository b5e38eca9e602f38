/*
 * Checks the JSON form of glm vectors by passing literal text through FromText and comparing the
 * exact text that ToText gives back. A vector is an object with one member per component; reading
 * tolerates gaps and extras but refuses wrong types. The second test pins down the message for
 * each refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/GlmJson.h"

namespace {

using engine::json::FromText;
using engine::json::ToText;

TEST(GlmJsonTest, ReadsComponentsByNameIgnoringCaseAndWritesThemInOrder) {
    std::string error;
    // The second object gives (0, 0, 4): components left out become zero, and w, which a vec3
    // lacks, is skipped without an error.
    const auto vectors = FromText<std::vector<glm::vec3>>(R"([{"x":1,"Y":2.5,"z":-3},{"z":4,"w":9},{}])", &error);
    ASSERT_TRUE(vectors.has_value()) << error;
    EXPECT_EQ(*vectors, (std::vector<glm::vec3>{{1.0f, 2.5f, -3.0f}, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f}}));

    EXPECT_EQ(ToText(glm::vec2(0.5f, -1.0f)), R"({"x":0.5,"y":-1.0})");
    EXPECT_EQ(ToText(glm::vec4(1.0f, 2.0f, 3.0f, 4.0f)), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(FromText<glm::vec4>(ToText(glm::vec4(1.0f, 2.0f, 3.0f, 4.0f))), glm::vec4(1.0f, 2.0f, 3.0f, 4.0f));
}

TEST(GlmJsonTest, RefusesWhatIsNotAVector) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"[1,2]", "expected an object, got an array"},
        {R"({"x":"1","y":2})", "x: expected a number, got a string"},
        {R"({"y":null})", "y: expected a number, got null"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(FromText<glm::vec2>(c.text, &error), std::nullopt) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
