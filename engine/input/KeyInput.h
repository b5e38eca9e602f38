#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "engine/input/Key.h"

namespace engine::input {

class TouchInput;

// The keys held in the current frame. Sources (a window, a touch script) report presses and
// releases; the owning TouchInput settles them at its Input stage, before the touches, so a
// game that turns keys into touches sees both alike. As with touches, every change lasts at
// least one frame: a release of a key pressed this frame (or a press of one released this
// frame) waits for the next. A press of a held key and a release of a free one are dropped, so
// a window's key repeats do nothing. Main thread only.
class KeyInput {
public:
    KeyInput();

    // Reports, applied at the next Input stage (or this one, during a source's poll).
    void Press(Key key);
    void Release(Key key);
    // Releases every key held or about to be (the window lost the keyboard).
    void ReleaseAll();

    bool IsHeld(Key key) const { return m_held.test(Index(key)); }
    // Pressed, or released, at this frame's Input stage.
    bool WentDown(Key key) const { return m_wentDown.test(Index(key)); }
    bool WentUp(Key key) const { return m_wentUp.test(Index(key)); }
    bool AnyHeld() const { return m_held.any(); }

private:
    friend class TouchInput;

    using KeySet = std::bitset<KEY_COUNT>;
    struct Report {
        Key key = Key::A;
        bool down = false;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    // The start of an Input stage: this frame's changes are not yet known.
    void Age();
    void ApplyReports();

    KeySet m_held;
    KeySet m_wentDown;
    KeySet m_wentUp;
    std::vector<Report> m_reports;
    std::vector<Report> m_applying;
};

}  // namespace engine::input
