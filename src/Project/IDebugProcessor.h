#pragma once

namespace GRVN::Project {

// The debug set-up of start-up; `Initialized` turns true once it has run and stays true.
class IDebugProcessor {
public:
    virtual ~IDebugProcessor() = default;
    virtual bool Initialized() const = 0;
};

}  // namespace GRVN::Project
