/*
 * Reads a text script of timed touch and key commands and plays it back as a touch source. Parse
 * cuts the text into lines and ParseLine turns each into a command; a bad line is logged and
 * skipped, so the others still run. The constructor sorts the commands by frame, and Poll walks
 * them once with m_next. While running them it keeps its own record of the fingers and keys that
 * are down, to refuse commands that don't fit, and m_tapReleaseFrame holds the lift that a tap
 * still owes.
 */
#include "engine/input/TouchScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"

namespace engine::input {
namespace {

constexpr std::string_view BLANKS = " \t";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

// Splits off the first word of `rest`, leaving the remainder in `rest`.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // find_first_of gives npos when the word reaches the end of the text; the minimum turns that
    // into the full length. When nothing is left the word is empty, which the callers take as a
    // missing argument.
    const std::size_t end = std::min(rest.find_first_of(BLANKS), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest = rest.substr(end);
    return word;
}

// Takes the whole word or nothing: from_chars stops at the first character that doesn't fit, so
// "12x" leaves `end` short of the word's end and is refused. An empty word or a value outside T's
// range fails as well.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // from_chars accepts "inf" and "nan", which are no use as coordinates.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

void LogLineError(int32_t line, std::string_view message) {
    Log::Error(fmt::format("Touch script line {}: {}", line, message));
}

// "key down <name>" or "key up <name>", after the word "key".
std::optional<TouchCommand> ParseKeyCommand(std::string_view rest, int64_t frame, int32_t line) {
    const std::string_view direction = NextWord(rest);
    const std::string_view name = NextWord(rest);
    TouchCommand command{frame, TouchCommandKind::KeyDown, {}, glm::vec2(0.0f), line};
    if (direction == "up") {
        command.kind = TouchCommandKind::KeyUp;
    } else if (direction != "down" || name.empty()) {
        LogLineError(line, "expected 'key down <key>' or 'key up <key>'");
        return std::nullopt;
    }
    const std::optional<Key> key = EnumFromString<Key>(name);
    if (!key) {
        LogLineError(line, fmt::format("unknown key '{}'", name));
        return std::nullopt;
    }
    command.key = *key;
    if (const std::string_view extra = NextWord(rest); !extra.empty()) {
        LogLineError(line, fmt::format("unexpected '{}'", extra));
        return std::nullopt;
    }
    return command;
}

// The command of one non-blank, non-comment line, or nothing after logging why not.
std::optional<TouchCommand> ParseLine(std::string_view text, int32_t line) {
    std::string_view rest = text;
    const std::string_view at = NextWord(rest);
    const std::string_view frameWord = NextWord(rest);
    const std::string_view commandWord = NextWord(rest);
    // Words run out from the back, so an empty third word also covers a line of only one or two
    // words.
    if (at != "at" || commandWord.empty()) {
        LogLineError(line, "expected 'at <frame> <command>'");
        return std::nullopt;
    }
    const std::optional<int64_t> frame = ParseNumber<int64_t>(frameWord);
    if (!frame || *frame < 0) {
        LogLineError(line, fmt::format("bad number '{}'", frameWord));
        return std::nullopt;
    }
    if (commandWord == "key") {
        return ParseKeyCommand(rest, *frame, line);
    }
    const std::optional<TouchCommandKind> kind = EnumFromString<TouchCommandKind>(commandWord);
    // Key commands are built by ParseKeyCommand, which fills in the key; let through here, they
    // would run with the default key.
    if (!kind || *kind == TouchCommandKind::KeyDown || *kind == TouchCommandKind::KeyUp) {
        LogLineError(line, fmt::format("unknown command '{}'", commandWord));
        return std::nullopt;
    }
    TouchCommand command{*frame, *kind, {}, glm::vec2(0.0f), line};
    switch (*kind) {
        case TouchCommandKind::Tap:
            // The rest of the line is the name, so names may hold blanks.
            command.objectName = std::string(Trim(rest));
            if (command.objectName.empty()) {
                LogLineError(line, "'tap' needs an object name");
                return std::nullopt;
            }
            return command;
        case TouchCommandKind::Press:
        case TouchCommandKind::Drag: {
            const std::string_view xWord = NextWord(rest);
            const std::string_view yWord = NextWord(rest);
            if (yWord.empty()) {
                LogLineError(line, fmt::format("'{}' needs x and y", commandWord));
                return std::nullopt;
            }
            const std::optional<float> x = ParseNumber<float>(xWord);
            const std::optional<float> y = ParseNumber<float>(yWord);
            if (!x || !y) {
                LogLineError(line, fmt::format("bad number '{}'", x ? yWord : xWord));
                return std::nullopt;
            }
            command.position = {*x, *y};
            break;
        }
        case TouchCommandKind::Release:
        case TouchCommandKind::KeyDown:
        case TouchCommandKind::KeyUp:
            break;
    }
    // The finger is optional, so a copy is read first and `rest` moves on only if the word is
    // there; another word is left for the check below. "at 5 press 10 20 finger 2" gives finger 2,
    // and without the last two words it stays 0.
    if (std::string_view rest2 = rest; NextWord(rest2) == "finger") {
        rest = rest2;
        const std::string_view fingerWord = NextWord(rest);
        const std::optional<int32_t> finger = ParseNumber<int32_t>(fingerWord);
        // SetDown shifts a 32-bit 1 by this id, so it must be bounded: a shift by a negative
        // amount or by 32 or more is undefined.
        if (!finger || *finger < 0 || *finger > TouchScript::MAX_FINGER_ID) {
            LogLineError(line, fmt::format("bad finger '{}'", fingerWord));
            return std::nullopt;
        }
        command.fingerId = *finger;
    }
    if (const std::string_view extra = NextWord(rest); !extra.empty()) {
        LogLineError(line, fmt::format("unexpected '{}'", extra));
        return std::nullopt;
    }
    return command;
}

}  // namespace

std::vector<TouchCommand> TouchScript::Parse(std::string_view text) {
    std::vector<TouchCommand> commands;
    int32_t line = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so that error messages match the line numbers in an
        // editor.
        ++line;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view lineText = text.substr(0, end);
        // A last line without a newline has `end` at the text's size; the minimum keeps substr
        // from starting past the end, which would throw.
        text = text.substr(std::min(end + 1, text.size()));
        // FromFile reads in binary mode, so Windows line ends keep their '\r', which Trim doesn't
        // strip.
        if (!lineText.empty() && lineText.back() == '\r') {
            lineText.remove_suffix(1);
        }
        lineText = Trim(lineText);
        if (lineText.empty() || lineText.front() == '#') {
            continue;
        }
        if (auto command = ParseLine(lineText, line)) {
            commands.push_back(std::move(*command));
        }
    }
    return commands;
}

std::unique_ptr<TouchScript> TouchScript::FromFile(const std::string& path, IScreenPointLocator& locator) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) {
        text << file.rdbuf();
    }
    // An empty file is no error: inserting its empty buffer sets the fail bit of `text`, not of
    // `file`, and the script simply has no commands.
    if (!file) {
        Log::Error(fmt::format("Touch script '{}' couldn't be read", path));
        return nullptr;
    }
    return std::make_unique<TouchScript>(Parse(text.str()), locator);
}

TouchScript::TouchScript(std::vector<TouchCommand> commands, IScreenPointLocator& locator)
    : m_commands(std::move(commands)), m_locator(locator) {
    // Stable, so commands of one frame run in the order they were written. Poll relies on the
    // sorting, since it stops at the first command that is still to come.
    std::stable_sort(m_commands.begin(), m_commands.end(),
                     [](const TouchCommand& a, const TouchCommand& b) { return a.frame < b.frame; });
}

void TouchScript::SetDown(int32_t fingerId, bool down) {
    // Finger 2 has the bit value 4: with finger 0 down as well the mask is 5, and lifting finger 2
    // leaves 1.
    const uint32_t bit = 1U << static_cast<uint32_t>(fingerId);
    m_fingersDown = down ? (m_fingersDown | bit) : (m_fingersDown & ~bit);
}

void TouchScript::Poll(TouchInput& input, int64_t frame) {
    // The lift comes before the frame's commands, so they find finger 0 up. A tap run at frame 10
    // lifts at 11, and a second tap at 11 is accepted; TouchInput then holds its press back to
    // frame 12, after the Ended frame.
    if (m_tapReleaseFrame && frame >= *m_tapReleaseFrame) {
        m_tapReleaseFrame.reset();
        if (IsDown(FINGER_ID)) {
            SetDown(FINGER_ID, false);
            input.Release(FINGER_ID);
        }
    }
    // Commands whose frame has already passed, such as those for frame 0 when polling starts
    // later, run late instead of being lost.
    while (m_next < m_commands.size() && m_commands[m_next].frame <= frame) {
        Run(m_commands[m_next++], input, frame);
    }
}

void TouchScript::RunKey(const TouchCommand& command, KeyInput& keys) {
    const bool down = command.kind == TouchCommandKind::KeyDown;
    const std::size_t index = static_cast<std::size_t>(command.key);
    // Checked against the script's own record because KeyInput would drop a repeated press or
    // release without a message.
    if (m_keysDown.test(index) == down) {
        LogLineError(command.line, fmt::format("'{} {}' while the key is {}", EnumToString(command.kind),
                                               EnumToString(command.key), down ? "down" : "up"));
        return;
    }
    m_keysDown.set(index, down);
    if (down) {
        keys.Press(command.key);
    } else {
        keys.Release(command.key);
    }
}

void TouchScript::Run(const TouchCommand& command, TouchInput& input, int64_t frame) {
    if (command.kind == TouchCommandKind::KeyDown || command.kind == TouchCommandKind::KeyUp) {
        RunKey(command, input.Keys());
        return;
    }
    const int32_t finger = command.kind == TouchCommandKind::Tap ? FINGER_ID : command.fingerId;
    const bool needsFingerUp = command.kind == TouchCommandKind::Tap || command.kind == TouchCommandKind::Press;
    // Tap and press need the finger up, drag and release need it down, so a command fits only when
    // the two values differ. A drag with the finger up compares false with false and is refused.
    if (needsFingerUp == IsDown(finger)) {
        LogLineError(command.line, fmt::format("'{}' while the finger is {}", EnumToString(command.kind),
                                               IsDown(finger) ? "down" : "up"));
        return;
    }
    switch (command.kind) {
        case TouchCommandKind::Tap: {
            // Looked up when the tap runs, not when it is parsed, so the element has to be active
            // by then. If it isn't, nothing is pressed and finger 0 stays up.
            const std::optional<glm::vec2> point = m_locator.ScreenPointOf(command.objectName);
            if (!point) {
                LogLineError(command.line, fmt::format("no active UI object named '{}'", command.objectName));
                return;
            }
            input.Press(FINGER_ID, *point);
            SetDown(FINGER_ID, true);
            // Counted from the frame the tap really runs in, so a late tap still gets its release
            // one frame after its press.
            m_tapReleaseFrame = frame + 1;
            return;
        }
        case TouchCommandKind::Press:
            input.Press(finger, command.position);
            SetDown(finger, true);
            return;
        case TouchCommandKind::Drag:
            input.Move(finger, command.position);
            return;
        case TouchCommandKind::Release:
            input.Release(finger);
            SetDown(finger, false);
            // A release can end a tap in the tap's own frame. Without the reset, the pending lift
            // would release a new press of finger 0 made later in that frame.
            if (finger == FINGER_ID) {
                m_tapReleaseFrame.reset();
            }
            return;
        case TouchCommandKind::KeyDown:
        case TouchCommandKind::KeyUp:
            return;
    }
}

}  // namespace engine::input
