#include "Project/DebugProcessor.h"

#include "Utils/Debug/RenderingDebugger.h"
#include "engine/async/Awaitables.h"

namespace GRVN::Project {

void DebugProcessor::Initialize() {
    // Not awaited: the rest of the set-up continues on its own.
    InitializeDebug();
}

engine::Task<> DebugProcessor::InitializeDebug() {
    Utils::Debug::RenderingDebugger renderingDebugger;
    renderingDebugger.Setup(false);
    m_initialized = true;
    co_await engine::NextFrame();
}

}  // namespace GRVN::Project
