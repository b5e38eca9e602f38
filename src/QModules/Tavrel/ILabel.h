#pragma once

namespace Tavrel {

// A text line of the debug menu; it has no operations of its own.
class ILabel {
public:
    virtual ~ILabel() = default;
};

}  // namespace Tavrel
