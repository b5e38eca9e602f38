#pragma once

#include "engine/core/Component.h"

namespace QModules::EditorSupport {

// A marker a template's object may carry for authoring tools; it has no settings and no
// behaviour at run time.
class TemplateSimplifier : public engine::Component {};

}  // namespace QModules::EditorSupport
