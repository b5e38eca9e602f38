#include "Project/DebugProcessor.h"

#include "Utils/Debug/RenderingDebugger.h"
#include "engine/async/Awaitables.h"

namespace GRVN::Project {

DebugProcessor::~DebugProcessor() {
    m_lifetime.Cancel();
}

void DebugProcessor::Initialize() {
    // Not awaited: the rest of the set-up continues on its own.
    InitializeDebug(m_lifetime.Token());
}

void DebugProcessor::Dispose() {
    m_lifetime.Cancel();
}

engine::Task<> DebugProcessor::InitializeDebug(engine::CancellationToken /*lifetime*/) {
    Utils::Debug::RenderingDebugger renderingDebugger;
    renderingDebugger.Setup(false);
    m_initialized = true;
    co_await engine::NextFrame();
}

}  // namespace GRVN::Project
