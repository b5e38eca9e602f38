#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IScreenPointLocator.h"
#include "engine/input/ITouchSource.h"
#include "engine/input/TouchCommand.h"

namespace engine::input {

class KeyInput;

// Scripted touches for headless runs, one command per line:
//
//     # comment
//     at 120 tap Play                 press on the centre of the active UI object "Play", release next frame
//     at 200 press 100 200            put finger 0 down at screen point (100, 200)
//     at 201 drag 150 200             move it there
//     at 230 release                  lift it
//     at 300 press 40 680 finger 2    the same for another finger (0 to MAX_FINGER_ID)
//     at 301 drag 45 680 finger 2
//     at 330 release finger 2
//     at 400 key down w               hold the W key (as a desktop player would)
//     at 460 key up w                 let it go
//
// Presses, drags and releases take an optional "finger N" at the end; without it they move
// finger 0, which taps use too. Frames are the application's frame count. Commands of one frame
// run in file order. Lines that do not parse are logged as errors naming the line and skipped;
// so are, when their frame comes, taps on names that match no active object and commands that
// do not fit their finger's state (a press while it is down, a drag or release while it is up).
// Key commands feed the TouchInput's keys, which the game reads as a desktop's keyboard; key
// names are those of engine::input::Key ("a" to "z", "up", "down", "left", "right", "space",
// "enter", "escape", "tab", "shift"). Pressing a key the script holds, or releasing one it does
// not, is logged and skipped the same way.
class TouchScript : public ITouchSource {
public:
    static constexpr int32_t FINGER_ID = 0;
    static constexpr int32_t MAX_FINGER_ID = 9;

    static std::vector<TouchCommand> Parse(std::string_view text);
    // Nothing (and an error logged) when the file cannot be read.
    static std::unique_ptr<TouchScript> FromFile(const std::string& path, IScreenPointLocator& locator);

    // The locator resolves tap targets when their frame comes; it must outlive the script.
    TouchScript(std::vector<TouchCommand> commands, IScreenPointLocator& locator);

    void Poll(TouchInput& input, int64_t frame) override;

    // In frame order.
    const std::vector<TouchCommand>& Commands() const { return m_commands; }

private:
    void Run(const TouchCommand& command, TouchInput& input, int64_t frame);
    void RunKey(const TouchCommand& command, KeyInput& keys);

    std::vector<TouchCommand> m_commands;
    IScreenPointLocator& m_locator;
    std::size_t m_next = 0;
    bool IsDown(int32_t fingerId) const { return (m_fingersDown >> fingerId) & 1U; }
    void SetDown(int32_t fingerId, bool down);

    // One bit per finger id.
    uint32_t m_fingersDown = 0;
    std::bitset<KEY_COUNT> m_keysDown;
    std::optional<int64_t> m_tapReleaseFrame;
};

}  // namespace engine::input
