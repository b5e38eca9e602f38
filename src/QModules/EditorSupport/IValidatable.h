#pragma once

#include <string>
#include <vector>

namespace QModules::EditorSupport {

// Settings assets and loaders that can say whether they are usable before they are used.
class IValidatable {
public:
    virtual ~IValidatable() = default;

    // Whether the object is valid; `errors` receives one message per problem found.
    virtual bool IsValid(std::vector<std::string>& errors) const = 0;
};

}  // namespace QModules::EditorSupport
