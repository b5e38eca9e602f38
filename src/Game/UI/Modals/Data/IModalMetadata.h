#pragma once

namespace GRVN::Game::UI::Modals::Data {

// The data handed to a modal when it is shown; each popup that takes data casts it to the
// record it expects.
class IModalMetadata {
public:
    virtual ~IModalMetadata() = default;
};

}  // namespace GRVN::Game::UI::Modals::Data
