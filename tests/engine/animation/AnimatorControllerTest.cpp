/*
 * Checks how animator controllers are read from JSON: what a valid text turns into, which message
 * each kind of bad data produces, and what the characters' own asset must contain. The parsing
 * tests build their JSON from small pieces through WithLayer(), so a case shows little beyond what
 * it is about. TryParse() returns its errors in a string, while Parse() and Load() write them to
 * the log, so the latter are checked through LogCapture. States, parameters and layers are found
 * as indices, with -1 for a name that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/assets/Resources.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::animation::AnimatorController;
using engine::animation::AnimatorHash;
using engine::animation::AnimatorParameterType;

// A valid controller around one layer's body, so each case below breaks one thing.
std::string WithLayer(const std::string& parameters, const std::string& layer) {
    // Pastes both arguments between square brackets unchanged. An empty parameters string gives an
    // empty array, and several entries must bring their own commas.
    return R"({"parameters": [)" + parameters + R"(], "layers": [)" + layer + "]}";
}

// Covers three parameter types. Only Variant has a default, so a test can tell a default that was
// read from one that was left at zero.
const std::string PARAMETERS = R"({"name": "Go", "type": "Trigger"}, {"name": "Speed", "type": "Float"},
                                  {"name": "Variant", "type": "Int", "default": 2})";

TEST(AnimatorControllerTest, ReadsParametersLayersStatesAndTransitions) {
    // The values are chosen to differ from likely defaults: the default state is the second one,
    // the events are listed late before early, and B gives its length as frames and a frame rate.
    const std::string text = WithLayer(PARAMETERS, R"({"name": "Base", "weight": 0.5, "defaultState": "B",
        "states": [{"name": "A", "length": 1, "loop": true, "events": [{"time": 0.5, "function": "Late"},
                                                                        {"time": 0.25, "function": "Early"}]},
                   {"name": "B", "frames": 62, "frameRate": 30, "speed": 2}],
        "transitions": [{"from": "AnyState", "to": "A", "conditions": [{"parameter": "Go", "mode": "If"}]},
                        {"from": "B", "to": "A", "exitTime": 0.75, "duration": 0.25,
                         "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1.5}]}]})");
    std::string errors;
    const auto controller = AnimatorController::TryParse(text, "Test", &errors);
    // ASSERT and not EXPECT, because the lines below dereference the controller.
    ASSERT_NE(controller, nullptr) << errors;

    ASSERT_EQ(controller->Parameters().size(), 3u);
    const auto& variant =
        controller->Parameters()[static_cast<size_t>(controller->FindParameter(AnimatorHash("Variant")))];
    EXPECT_EQ(variant.type, AnimatorParameterType::Int);
    EXPECT_EQ(variant.defaultValue.intValue, 2);
    EXPECT_EQ(controller->FindParameter(AnimatorHash("Missing")), -1);

    ASSERT_EQ(controller->LayerCount(), 1);
    const auto& layer = controller->Layers()[0];
    EXPECT_FLOAT_EQ(layer.weight, 0.5f);
    // The name B has been resolved to its index in the states array, where A is 0 and B is 1.
    EXPECT_EQ(layer.defaultState, 1);
    // No length is given for B, so it is derived: 62 frames at 30 per second make about 2.07
    // seconds. The speed of 2 does not shorten it.
    EXPECT_FLOAT_EQ(layer.states[1].length, 62.0f / 30.0f);
    EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
    // Events are kept in time order.
    ASSERT_EQ(layer.states[0].events.size(), 2u);
    // The text lists Late at 0.5 before Early at 0.25, so finding Early first proves the sorting.
    EXPECT_EQ(layer.states[0].events[0].function, "Early");
    // Transitions from AnyState go into a list of the layer, and those from a named state into
    // that state's own list. That is why each list holds one of the two.
    ASSERT_EQ(layer.anyStateTransitions.size(), 1u);
    ASSERT_EQ(layer.states[1].transitions.size(), 1u);
    const auto& transition = layer.states[1].transitions[0];
    EXPECT_EQ(transition.to, 0);
    EXPECT_TRUE(transition.hasExitTime);
    EXPECT_FLOAT_EQ(transition.exitTime, 0.75f);
    EXPECT_FLOAT_EQ(transition.duration, 0.25f);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("B")), 1);
    // Layer 1 does not exist, as the controller has a single layer. The lookup must answer -1
    // instead of reading past the array.
    EXPECT_EQ(controller->FindState(1, AnimatorHash("B")), -1);
}

// The text is a std::string because most cases assemble it at run time; the other two members
// point to literals.
struct BadCase {
    const char* what;
    std::string text;
    // Expected within the joined messages: the place and the problem.
    const char* message;
};

TEST(AnimatorControllerTest, RefusesBadDataNamingThePlace) {
    const std::string stateA = R"({"name": "A", "length": 1})";
    // Inserts extra text right after the states array of a layer that is otherwise valid. The text
    // must therefore start with a comma, as in the cases that add a defaultState or transitions.
    const auto layerWith = [&](const std::string& extra) {
        return WithLayer(PARAMETERS, R"({"name": "Base", "states": [)" + stateA + "]" + extra + "}");
    };
    // The messages give the path to the faulty element with zero-based indices, so a repeated name
    // is reported at its second occurrence, as in parameters[1].name. Event times are fractions of
    // the clip, which is why 1.5 is refused. Cases without parameters pass an empty string, so
    // that only the layer can be at fault.
    const std::vector<BadCase> cases = {
        {"not JSON", "{\"layers\": [", "Test: not JSON"},
        {"no layers", R"({"parameters": []})", "Test: layers: a controller needs at least one layer"},
        {"wrong type", R"({"layers": [{"name": "Base", "states": [{"name": "A", "length": "long"}]}]})",
         "Test: layers[0].states[0].length: expected a number"},
        {"unknown type name",
         WithLayer(R"({"name": "P", "type": "Colour"})", R"({"name": "L", "states": [{"name": "A", "length": 1}]})"),
         "parameters[0].type"},
        {"bad default",
         WithLayer(R"({"name": "P", "type": "Int", "default": 1.5})",
                   R"({"name": "L", "states": [{"name": "A", "length": 1}]})"),
         "parameters[0].default: expected a 32-bit integer"},
        {"second parameter",
         WithLayer(R"({"name": "P", "type": "Int"}, {"name": "P", "type": "Bool"})",
                   R"({"name": "L", "states": [{"name": "A", "length": 1}]})"),
         "parameters[1].name: a second parameter 'P'"},
        {"no states", WithLayer("", R"({"name": "L", "states": []})"),
         "layers[0].states: a layer needs at least one state"},
        {"second state",
         WithLayer("", R"({"name": "L", "states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})"),
         "layers[0].states[1].name: a second state 'A' in layer 'L'"},
        {"reserved name", WithLayer("", R"({"name": "L", "states": [{"name": "AnyState", "length": 1}]})"),
         "layers[0].states[0].name: 'AnyState' is reserved"},
        {"missing length", WithLayer("", R"({"name": "L", "states": [{"name": "A"}]})"),
         "layers[0].states[0].length: missing"},
        {"negative length", WithLayer("", R"({"name": "L", "states": [{"name": "A", "length": -1}]})"),
         "layers[0].states[0].length: expected a number of seconds"},
        {"no frame rate", WithLayer("", R"({"name": "L", "states": [{"name": "A", "frames": 62}]})"),
         "layers[0].states[0].frameRate"},
        {"event past the clip",
         WithLayer(
             "",
             R"({"name": "L", "states": [{"name": "A", "length": 1, "events": [{"time": 1.5, "function": "F"}]}]})"),
         "layers[0].states[0].events[0].time: expected a fraction"},
        {"weight above 1", WithLayer("", R"({"name": "L", "weight": 2, "states": [{"name": "A", "length": 1}]})"),
         "layers[0].weight: expected a number from 0 to 1"},
        {"unknown default state", layerWith(R"(, "defaultState": "Z")"),
         "layers[0].defaultState: no state 'Z' in layer 'Base'"},
        {"unknown target", layerWith(R"(, "transitions": [{"from": "A", "to": "Z", "exitTime": 1}])"),
         "layers[0].transitions[0].to: no state 'Z' in layer 'Base'"},
        {"unknown source", layerWith(R"(, "transitions": [{"from": "Z", "to": "A", "exitTime": 1}])"),
         "layers[0].transitions[0].from: no state 'Z'"},
        {"unknown parameter",
         layerWith(
             R"(, "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Nope", "mode": "If"}]}])"),
         "layers[0].transitions[0].conditions[0].parameter: no parameter 'Nope'"},
        {"mode for another type",
         layerWith(
             R"(, "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Speed", "mode": "If"}]}])"),
         "conditions[0].mode: If does not apply to the Float parameter 'Speed'"},
        {"equals on a float",
         layerWith(
             R"(, "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "Speed", "mode": "Equals"}]}])"),
         "Equals does not apply to the Float parameter 'Speed'"},
        {"nothing to wait for", layerWith(R"(, "transitions": [{"from": "A", "to": "A"}])"),
         "layers[0].transitions[0]: a transition needs a condition or an exit time"},
        {"any-state without condition", layerWith(R"(, "transitions": [{"from": "AnyState", "to": "A"}])"),
         "an any-state transition needs a condition"},
        {"negative duration",
         layerWith(R"(, "transitions": [{"from": "A", "to": "A", "exitTime": 1, "duration": -1}])"),
         "layers[0].transitions[0].duration"},
    };
    // Uses EXPECT throughout, so one failing case does not hide the ones after it; the case's name
    // is printed to tell them apart.
    for (const BadCase& bad : cases) {
        std::string errors;
        EXPECT_EQ(AnimatorController::TryParse(bad.text, "Test", &errors), nullptr) << bad.what;
        // Looks for the message anywhere in the joined errors, so the cases need not repeat the
        // full text, and further errors beside the expected one do not fail the test.
        EXPECT_NE(errors.find(bad.message), std::string::npos) << bad.what << ": " << errors;
    }
}

TEST(AnimatorControllerTest, ParseAndLoadLogWhatRefusedTheAsset) {
    engine::testing::LogCapture logs;
    // The second argument is the name that opens the logged message, which lets a reader of the
    // log find the asset.
    EXPECT_EQ(AnimatorController::Parse(R"({"layers": []})", "Animators/Broken"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Animators/Broken: layers: a controller needs at least one layer"));

    const engine::assets::Resources resources;
    // A resource that does not exist also gives null and a logged error, with a message of its own
    // that cannot be confused with a parse error.
    EXPECT_EQ(AnimatorController::Load(resources, "Animators/DoesNotExist"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Animators/DoesNotExist: no such resource"));
}

// The characters' controller in content: the layers the character animation addresses by
// index, the states it tests by name and the parameters it sets.
TEST(AnimatorControllerTest, CharacterControllerHasTheLayersStatesAndParametersCharactersUse) {
    // Created before the load, so that a failure can print the messages explaining it.
    engine::testing::LogCapture logs;
    const engine::assets::Resources resources;
    const auto controller = AnimatorController::Load(resources, "Animators/Character");
    ASSERT_NE(controller, nullptr) << ::testing::PrintToString(logs.Lines());

    struct LayerCase {
        int32_t index;
        const char* layer;
        std::vector<const char*> states;
    };
    // Layers 3 and 4 are not listed, so this test does not fix their names. The indices are what
    // it protects: inserting or moving a layer in the asset shifts the later ones and fails here.
    const std::vector<LayerCase> layers = {
        {0, "HitReaction", {"Empty", "HitReaction"}},
        {1, "Death", {"Empty", "Death1", "Death2", "Death3"}},
        {2, "Dodge", {"Empty", "Dodge"}},
        {5, "Grenade", {"Empty", "ThrowGrenade"}},
        {6, "Briefcase", {"Empty", "BriefcaseCarrier"}},
    };
    for (const LayerCase& expected : layers) {
        // Looks the layer up by name and compares the index, so a renamed layer fails as well as a
        // moved one.
        EXPECT_EQ(controller->FindLayer(expected.layer), expected.index) << expected.layer;
        for (const char* state : expected.states) {
            // Requires only that the state exists, since -1 marks a missing one; its position
            // within the layer is free to change.
            EXPECT_GE(controller->FindState(expected.index, AnimatorHash(state)), 0) << expected.layer << "/" << state;
        }
    }
    for (const auto& [layer, state] : {std::pair{2, "Dodge"}, std::pair{5, "ThrowGrenade"}}) {
        const int32_t index = controller->FindState(layer, AnimatorHash(state));
        // Stops before the index is used: -1 cast to size_t would become a huge number and read
        // outside the array.
        ASSERT_GE(index, 0);
        // Both clips must last 62 frames at 30 per second, about 2.07 seconds, so replacing either
        // with one of another length fails.
        EXPECT_FLOAT_EQ(controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(index)].length,
                        62.0f / 30.0f)
            << state;
    }

    // The type matters as well as the name: RandomDeath is an Int while RandomIdle is a Float, and
    // Dodge is a Trigger while IsMoving is a Bool.
    const std::vector<std::pair<const char*, AnimatorParameterType>> parameters = {
        {"MovementX", AnimatorParameterType::Float},      {"MovementY", AnimatorParameterType::Float},
        {"MovementSpeed", AnimatorParameterType::Float},  {"RandomIdle", AnimatorParameterType::Float},
        {"RandomDeath", AnimatorParameterType::Int},      {"OnDamageTaken", AnimatorParameterType::Trigger},
        {"WeaponType", AnimatorParameterType::Float},     {"MovementType", AnimatorParameterType::Float},
        {"IsMoving", AnimatorParameterType::Bool},        {"Dodge", AnimatorParameterType::Trigger},
        {"ThrowGrenade", AnimatorParameterType::Trigger}, {"CancelThrowingGrenade", AnimatorParameterType::Trigger},
        {"Shooting", AnimatorParameterType::Float},
    };
    for (const auto& [name, type] : parameters) {
        const int32_t index = controller->FindParameter(AnimatorHash(name));
        // Must stop the test when a name is missing, since the next line uses the index to read
        // the array.
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(controller->Parameters()[static_cast<size_t>(index)].type, type) << name;
    }
}

}  // namespace
