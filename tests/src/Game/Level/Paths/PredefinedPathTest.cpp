/*
 * Checks how a path's key points are turned into a list of points with rounded corners. The
 * table-driven tests call the smoothing function directly with keys, loop flag, radius and step,
 * and compare each position and curve flag. The last test goes through a built level and shows
 * that a path makes its list once, with the settings of the first request.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Game/Level/GameLevel.h"
#include "Game/Level/Paths/PredefinedPath.h"
#include "src/Game/Level/LevelTestWorld.h"
#include "src/Support/GlmPrinters.h"

namespace GRVN::Game::Level::Paths {
namespace {

// Short names for the isCurve flag keep the table below readable: S marks a point that is not
// flagged as part of a curve, C one that is.
constexpr bool S = false;
constexpr bool C = true;

// One call of SmoothPath and the full list it must return. For example, a corner at (20, 0, 0)
// with radius 4 is cut at (16, 0, 0) and (20, 0, 4). At t = 0.25 the curve's x is 0.5625 * 16 +
// 0.375 * 20 + 0.0625 * 20 = 17.75 and its z is 0.0625 * 4 = 0.25.
struct SmoothCase {
    const char* name;
    std::vector<glm::vec3> keys;
    bool loop;
    float radius;
    float step;
    std::vector<PathPoint> expected;
};

// Curve points are quadratic curves through the corner: P(t) = (1-t)^2 A + 2t(1-t) K + t^2 B.
const std::vector<SmoothCase> SMOOTH_CASES = {
    {"OpenWithTwoKeysIsJustItsEnds", {{0, 0, 0}, {0, 0, 30}}, false, 5.0f, 0.25f, {{{0, 0, 0}, S}, {{0, 0, 30}, S}}},
    {"AStepOfAQuarterCurvesAtAQuarterAHalfAndThreeQuarters",
     {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}},
     false,
     4.0f,
     0.25f,
     {{{0, 0, 0}, S},
      {{16, 0, 0}, S},
      {{17.75f, 0, 0.25f}, C},
      {{19, 0, 1}, C},
      {{19.75f, 0, 2.25f}, C},
      {{20, 0, 4}, S},
      {{20, 0, 20}, S}}},
    {"AStepOfOneLeavesOnlyTheCurvesEnds",
     {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}},
     false,
     4.0f,
     1.0f,
     {{{0, 0, 0}, S}, {{16, 0, 0}, S}, {{20, 0, 4}, S}, {{20, 0, 20}, S}}},
    // Three curves, the first round the second key; no end points.
    {"ClosedWithThreeKeysIsThreeCurves",
     {{0, 0, 0}, {40, 0, 0}, {40, 0, 40}},
     true,
     5.0f,
     0.5f,
     {{{35, 0, 0}, S},
      {{38.75f, 0, 1.25f}, C},
      {{40, 0, 5}, S},
      {{40, 0, 35}, S},
      {{39.1161f, 0, 37.8661f}, C},
      {{36.4645f, 0, 36.4645f}, S},
      {{3.5355f, 0, 3.5355f}, S},
      {{2.1339f, 0, 0.8839f}, C},
      {{5, 0, 0}, S}}},
    // The middle leg is shorter than two radii: both curves meet at its midpoint, and the
    // first curve's end there joins it.
    {"CurvesMeetingAtAShortLegsMidpointJoin",
     {{0, 0, 0}, {20, 0, 0}, {20, 0, 6}, {40, 0, 6}},
     false,
     5.0f,
     0.5f,
     {{{0, 0, 0}, S},
      {{15, 0, 0}, S},
      {{18.75f, 0, 0.75f}, C},
      {{20, 0, 3}, C},
      {{20, 0, 3}, S},
      {{21.25f, 0, 5.25f}, C},
      {{25, 0, 6}, S},
      {{40, 0, 6}, S}}},
};

class SmoothPathTest : public ::testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothPathTest, MakesThePathPoints) {
    const SmoothCase& test = GetParam();
    const PredefinedPath::PathPoints points = PredefinedPath::SmoothPath(test.keys, test.loop, test.radius, test.step);
    // A different count must stop the test here, because the loop reads both lists by the same
    // index.
    ASSERT_EQ(points.size(), test.expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The expected positions are rounded to four decimals, such as 39.1161, so they are
        // compared by distance with a small tolerance.
        EXPECT_NEAR(glm::distance(points[i].position, test.expected[i].position), 0.0f, 1e-3f)
            << "point " << i << " at " << ::testing::PrintToString(points[i].position);
        // The flag matters even where positions agree: two curves that meet at (20, 0, 3) give two
        // points there, the first flagged and the second not.
        EXPECT_EQ(points[i].isCurve, test.expected[i].isCurve) << "point " << i;
    }
}

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, SmoothPathTest, ::testing::ValuesIn(SMOOTH_CASES),
                         [](const ::testing::TestParamInfo<SmoothCase>& testInfo) { return testInfo.param.name; });

// The path's own list is made from its key points' positions by the first request and kept.
TEST(PredefinedPathTest, TheFirstRequestMakesThePointsAndLaterOnesShareThem) {
    Tests::LevelTestWorld world;
    engine::Ref<GameLevel> level = world.Build(R"({"name": "Roads", "children": [{"name": "Vehicles",
        "vehiclePaths": [{"name": "Corner", "maxVehicles": 1, "keyPoints": [
            {"x": 0, "z": 0}, {"x": 20, "z": 0}, {"x": 20, "z": 20}]}]}]})");
    PredefinedPath& path = *level->VehiclePredefinedPaths().at(0);
    // The radius is still the default before the first request, so the 4 found at the end must
    // come from that request.
    EXPECT_FLOAT_EQ(path.CurveRadius(), PredefinedPath::DEFAULT_CURVE_RADIUS);

    const auto first = path.CalculatePathPoints(4.0f, 0.25f);
    // These other settings would give a different list if they were used; the path must ignore
    // them and hand back what it has.
    const auto again = path.CalculatePathPoints(9.0f, 0.1f);
    EXPECT_EQ(first, again);
    EXPECT_EQ(*first, PredefinedPath::SmoothPath({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}}, false, 4.0f, 0.25f));
    // The path reports the settings its kept list was made with, not those of the latest request.
    EXPECT_FLOAT_EQ(path.CurveRadius(), 4.0f);
    EXPECT_FLOAT_EQ(path.CurveStep(), 0.25f);
}

}  // namespace
}  // namespace GRVN::Game::Level::Paths
