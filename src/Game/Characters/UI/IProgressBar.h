#pragma once

namespace GRVN::Game::Characters::UI {

// A fill bar that jumps or animates to a new value.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetProgress(float progressValue, bool animateProgress) = 0;
};

}  // namespace GRVN::Game::Characters::UI
