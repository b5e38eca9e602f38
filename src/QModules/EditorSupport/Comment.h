#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace QModules::EditorSupport {

// A note for whoever builds or reads a scene or template, kept on the object it is about.
// It has no behaviour.
class Comment : public engine::Component {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    // May span several lines.
    std::string text;
};

}  // namespace QModules::EditorSupport
