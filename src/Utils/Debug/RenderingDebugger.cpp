/*
 * Setup hands its flag to the pipeline's static switch; without GRVN_DEVELOPMENT_BUILD its body
 * compiles to nothing, hence maybe_unused.
 */
#include "Utils/Debug/RenderingDebugger.h"

#include "engine/render/RenderPipelineDebug.h"

namespace GRVN::Utils::Debug {

void RenderingDebugger::Setup([[maybe_unused]] bool enableRuntimeUI) {
#ifdef GRVN_DEVELOPMENT_BUILD
    engine::render::RenderPipelineDebug::SetRuntimeUiEnabled(enableRuntimeUI);
#endif
}

}  // namespace GRVN::Utils::Debug
