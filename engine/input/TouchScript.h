#pragma once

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

// Scripted touches of one finger for headless runs, one command per line:
//
//     # comment
//     at 120 tap Play         press on the centre of the active UI object "Play", release next frame
//     at 200 press 100 200    put the finger down at screen point (100, 200)
//     at 201 drag 150 200     move it there
//     at 230 release          lift it
//
// Frames are the application's frame count. Commands of one frame run in file order. Lines
// that do not parse are logged as errors naming the line and skipped; so are, when their frame
// comes, taps on names that match no active object and commands that do not fit the finger's
// state (a press while it is down, a drag or release while it is up).
class TouchScript : public ITouchSource {
public:
    static constexpr int32_t FINGER_ID = 0;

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

    std::vector<TouchCommand> m_commands;
    IScreenPointLocator& m_locator;
    std::size_t m_next = 0;
    bool m_fingerDown = false;
    std::optional<int64_t> m_tapReleaseFrame;
};

}  // namespace engine::input
