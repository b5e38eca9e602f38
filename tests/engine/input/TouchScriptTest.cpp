/*
 * Checks the text scripts that play touches and keys, first as parsed commands and then running
 * against a small UI scene. Parsing turns a line into a command or a logged error and goes on with
 * the next. The fixture writes a script to a file, loads it, hands it to the touch input as its
 * source and runs a number of frames; UI calls, click frames and error lines are then compared.
 * Errors carry the script's line number both while parsing and while playing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Button.h"

namespace {

using engine::input::TouchCommand;
using engine::input::TouchCommandKind;
using engine::input::TouchScript;

// Collects the error lines logged while it exists, with the console quiet.
class ErrorCapture {
public:
    ErrorCapture() {
        // Expected errors would otherwise clutter the test output; the destructor turns the
        // console on again.
        engine::Log::SetConsoleEnabled(false);
        engine::Log::AddSink(m_sink);
    }
    ~ErrorCapture() {
        engine::Log::RemoveSink(m_sink);
        engine::Log::SetConsoleEnabled(true);
    }
    const std::vector<std::string>& Lines() const { return m_sink->lines; }

private:
    struct Sink : engine::ILogSink {
        void Write(const engine::LogEntry& entry) override {
            if (entry.level == engine::LogLevel::Error) {
                lines.push_back(entry.text);
            }
        }
        std::vector<std::string> lines;
    };
    // Set up before the constructor's body runs, so AddSink there gets a finished sink.
    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

TEST(TouchScriptTest, ParsesCommandsSkippingBlanksAndComments) {
    ErrorCapture errors;
    const auto commands = TouchScript::Parse(
        "# opening the menu\n"
        "\n"
        "at 120 tap Play\n"
        "  at 121   tap   Play Button  \r\n"
        "at 200 press 100 200\n"
        "\tat 201 drag 150.5 -20\n"
        "at 230 release\n"
        "at 0 release");
    const std::vector<TouchCommand> expected{
        {120, TouchCommandKind::Tap, "Play", {0, 0}, 3},   {121, TouchCommandKind::Tap, "Play Button", {0, 0}, 4},
        {200, TouchCommandKind::Press, "", {100, 200}, 5}, {201, TouchCommandKind::Drag, "", {150.5f, -20}, 6},
        {230, TouchCommandKind::Release, "", {0, 0}, 7},   {0, TouchCommandKind::Release, "", {0, 0}, 8},
    };
    // Commands keep the order of the script: the one for frame 0 stays last and isn't sorted to
    // the front.
    EXPECT_EQ(commands, expected);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST(TouchScriptTest, BadLinesAreLoggedWithTheirLineAndSkipped) {
    ErrorCapture errors;
    const auto commands = TouchScript::Parse(
        "at 10 hover 5 5\n"
        "at ten tap Play\n"
        "at -1 release\n"
        "at 12 press 100 abc\n"
        "at 13 drag 100\n"
        "at 14 tap\n"
        "at 15 release now\n"
        "press 100 200\n"
        "at 16\n"
        "at 17 press 1 2 3\n"
        "at 18 press nan 2\n"
        "at 19 release\n");
    ASSERT_EQ(commands.size(), 1u);
    // Twelve lines, eleven of them bad: the surviving command still reports its own line, 12.
    EXPECT_EQ(commands[0].line, 12);
    const std::vector<std::string> expected{
        "Touch script line 1: unknown command 'hover'",
        "Touch script line 2: bad number 'ten'",
        "Touch script line 3: bad number '-1'",
        "Touch script line 4: bad number 'abc'",
        "Touch script line 5: 'drag' needs x and y",
        "Touch script line 6: 'tap' needs an object name",
        "Touch script line 7: unexpected 'now'",
        "Touch script line 8: expected 'at <frame> <command>'",
        "Touch script line 9: expected 'at <frame> <command>'",
        "Touch script line 10: unexpected '3'",
        "Touch script line 11: bad number 'nan'",
    };
    // The list has one entry per bad line, so parsing stops at a line's first problem. A frame
    // must be a number that isn't negative, and "nan" is refused as a coordinate.
    EXPECT_EQ(errors.Lines(), expected);
}

TEST(TouchScriptTest, AMissingFileIsLogged) {
    ErrorCapture errors;
    uitest::UiTestScene ui;
    EXPECT_FALSE(TouchScript::FromFile("/nonexistent/touches.txt", ui.router));
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"Touch script '/nonexistent/touches.txt' couldn't be read"}));
}

// A scene with a "Play" button at the screen's centre, driven by a script read from a file.
class ScriptedTouchesTest : public ::testing::Test {
protected:
    ScriptedTouchesTest() {
        // The canvas scales by 2, so the element's corner (220, 430) and size (100, 100) cover 440
        // to 640 by 860 to 1060 on the screen. Script positions are in screen units.
        canvas = ui.MakeCanvas("Canvas", 0, 2.0f);
        play = ui.MakeElement("Play", canvas->GetGameObject(), {220, 430}, {100, 100});
        auto button = play->AddComponent<engine::ui::Button>();
        // Stores the frame of the click, which shows when the release arrived and not merely that
        // it did.
        button->onClick.AddListener(engine::Delegate<>([this] { clickFrames.push_back(Frame()); }));
        recorder = play->AddComponent<uitest::PointerRecorder>(ui.calls);
    }

    // Runs exactly `frames` frames. In a fresh fixture they are numbered from 1, so a command "at
    // 3" plays in the third.
    void RunScript(const std::string& text, int64_t frames) {
        // One file per test process: ctest runs the cases side by side.
        const std::string path = ::testing::TempDir() + "touches-" + std::to_string(getpid()) + ".txt";
        // The unnamed stream is destroyed at the end of this statement, which writes the text out
        // and closes the file before it is read.
        std::ofstream(path) << text;
        auto script = TouchScript::FromFile(path, ui.router);
        // The script was read in full by FromFile, so the file can go before the first frame.
        std::remove(path.c_str());
        // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
        ASSERT_TRUE(script);
        ui.touches.SetSource(std::move(script));
        for (int64_t i = 0; i < frames; ++i) {
            ui.app.RunFrame();
        }
    }

    int64_t Frame() const { return ui.app.GetTime().FrameCount(); }

    uitest::UiTestScene ui;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::GameObject> play;
    engine::Ref<uitest::PointerRecorder> recorder;
    std::vector<int64_t> clickFrames;
};

// Also fixes when a tap's name is looked up: as its frame plays, so an object that appears later
// can be tapped later.
TEST_F(ScriptedTouchesTest, ATapPressesTheNamedElementAndReleasesItTheNextFrame) {
    ErrorCapture errors;
    // Made active only after the script was read: the name is looked up at the tap's frame.
    auto late = ui.MakeElement("Late", canvas->GetGameObject(), {0, 0}, {50, 50});
    late->SetActive(false);
    late->AddComponent<uitest::PointerRecorder>(ui.calls);
    // Late is switched on during frame 6, between its two taps. The tap at 5 fails with an error
    // and the one at 7 finds it.
    ui.app.AddPhaseCallback(engine::FramePhase::Tick, engine::Delegate<>([this, late] {
                                if (Frame() == 6) {
                                    late->SetActive(true);
                                }
                            }));
    RunScript(
        "at 3 tap Play\n"
        "at 5 tap Late\n"
        "at 7 tap Late\n",
        10);
    // The tap at frame 3 presses in 3 and releases in 4, and the click comes with the release.
    EXPECT_EQ(clickFrames, (std::vector<int64_t>{4}));
    EXPECT_EQ(ui.calls, (uitest::Calls{"Play.Down", "Play.Up", "Play.Click", "Late.Down", "Late.Up", "Late.Click"}));
    // The canvas scales by 2: the element's centre is (270, 480) units from the corner.
    EXPECT_EQ(recorder->last.position, glm::vec2(540, 960));
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"Touch script line 2: no active UI object named 'Late'"}));
}

// Misplaced commands are logged and skipped while the finger keeps its state, so the rest of the
// script still plays.
TEST_F(ScriptedTouchesTest, PressDragAndReleaseMoveTheFinger) {
    ErrorCapture errors;
    RunScript(
        "at 2 press 500 900\n"
        "at 3 drag 560 900\n"
        "at 3 drag 600 950\n"
        "at 4 press 1 1\n"
        "at 5 release\n"
        "at 6 release\n"
        "at 6 drag 5 5\n",
        8);
    // The two drags of frame 3 merge into one Play.Drag. Both (500, 900) and (600, 950) lie on the
    // button, so the release still clicks.
    EXPECT_EQ(ui.calls, (uitest::Calls{"Play.Down", "Play.Drag", "Play.Up", "Play.Click"}));
    // The press position stays where the finger went down, whatever the drags did.
    EXPECT_EQ(recorder->last.pressPosition, glm::vec2(500, 900));
    const std::vector<std::string> expected{
        "Touch script line 4: 'press' while the finger is down",
        "Touch script line 6: 'release' while the finger is up",
        "Touch script line 7: 'drag' while the finger is up",
    };
    EXPECT_EQ(errors.Lines(), expected);
}

TEST_F(ScriptedTouchesTest, SeveralFingersAreHeldAtOnceEachWithItsOwnState) {
    ErrorCapture errors;
    std::vector<std::size_t> counts;
    // Counts during the Tick phase, when the frame's touches are settled. The callback refers to a
    // local of the test, so no frame may run after the test's body ends.
    ui.app.AddPhaseCallback(engine::FramePhase::Tick,
                            engine::Delegate<>([this, &counts] { counts.push_back(ui.touches.TouchCount()); }));
    RunScript(
        "at 2 press 10 10\n"
        "at 2 press 20 10 finger 1\n"
        "at 2 press 30 10 finger 9\n"
        "at 3 drag 25 10 finger 1\n"
        "at 3 press 1 1 finger 1\n"
        "at 4 release finger 1\n"
        "at 5 release\n"
        "at 5 release finger 9\n",
        7);
    // Frames 1 to 7: ended touches stay for the frame they end in.
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 3, 3, 3, 2, 0, 0}));
    // The second press of finger 1 is refused by that finger's own state, though other fingers may
    // be pressed at that time.
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"Touch script line 5: 'press' while the finger is down"}));
}

// The finger suffix is optional elsewhere in these scripts. A missing or too large number rejects
// the whole line, as does a word after it.
TEST(TouchScriptTest, AFingerIsNamedAtTheEndOfAPressDragOrRelease) {
    ErrorCapture errors;
    const auto commands = TouchScript::Parse(
        "at 1 press 5 6 finger 3\n"
        "at 2 release finger 3\n"
        "at 3 press 5 6 finger 10\n"
        "at 4 release finger\n"
        "at 5 drag 1 2 finger 1 more\n");
    // Just the first two lines are valid.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].fingerId, 3);
    EXPECT_EQ(commands[1].kind, TouchCommandKind::Release);
    EXPECT_EQ(commands[1].fingerId, 3);
    const std::vector<std::string> expected{
        "Touch script line 3: bad finger '10'",
        "Touch script line 4: bad finger ''",
        "Touch script line 5: unexpected 'more'",
    };
    EXPECT_EQ(errors.Lines(), expected);
}

TEST(TouchScriptTest, KeyCommandsNameADirectionAndAKey) {
    ErrorCapture errors;
    const auto commands = TouchScript::Parse(
        "at 100 key down w\n"
        "at 160 key up w\n"
        "at 161 key down left\n"
        "at 162 key press w\n"
        "at 163 key down\n"
        "at 164 key down f13\n"
        "at 165 key up w now\n"
        "at 166 key down 10 10\n");
    // The first three lines parse; the other five give one error each.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, TouchCommandKind::KeyDown);
    EXPECT_EQ(commands[0].key, engine::input::Key::W);
    EXPECT_EQ(commands[1].kind, TouchCommandKind::KeyUp);
    EXPECT_EQ(commands[2].key, engine::input::Key::Left);
    const std::vector<std::string> expected{
        "Touch script line 4: expected 'key down <key>' or 'key up <key>'",
        "Touch script line 5: expected 'key down <key>' or 'key up <key>'",
        "Touch script line 6: unknown key 'f13'",
        "Touch script line 7: unexpected 'now'",
        "Touch script line 8: unknown key '10'",
    };
    EXPECT_EQ(errors.Lines(), expected);
}

// Keys and a finger are driven by one script, and neither disturbs the other.
TEST_F(ScriptedTouchesTest, KeyCommandsHoldKeysAlongsideTheFingers) {
    ErrorCapture errors;
    std::vector<std::string> held;
    ui.app.AddPhaseCallback(engine::FramePhase::Tick, engine::Delegate<>([this, &held] {
                                const auto& keys = ui.touches.Keys();
                                // Writes the held keys as letters, so "wr" means both and an empty
                                // text means neither.
                                held.push_back(std::string(keys.IsHeld(engine::input::Key::W) ? "w" : "") +
                                               (keys.IsHeld(engine::input::Key::Right) ? "r" : ""));
                            }));
    RunScript(
        "at 2 key down w\n"
        "at 2 press 500 900\n"
        "at 3 key down right\n"
        "at 3 key down w\n"
        "at 4 key up w\n"
        "at 4 release\n"
        "at 5 key up right\n"
        "at 5 key up w\n",
        6);
    // Frames 1 to 6: w goes down in 2, right joins in 3, w leaves in 4 and right in 5. The
    // repeated "key down w" in frame 3 changes nothing but is logged.
    EXPECT_EQ(held, (std::vector<std::string>{"", "w", "wr", "r", "", ""}));
    EXPECT_EQ(ui.calls, (uitest::Calls{"Play.Down", "Play.Up", "Play.Click"}));
    const std::vector<std::string> expected{
        "Touch script line 4: 'key down w' while the key is down",
        "Touch script line 8: 'key up w' while the key is up",
    };
    EXPECT_EQ(errors.Lines(), expected);
}

}  // namespace
