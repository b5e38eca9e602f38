/*
 * Holds one process-wide atomic flag, so threads can read and set it without a lock; it starts
 * false.
 */
#include "engine/render/RenderPipelineDebug.h"

#include <atomic>

namespace engine::render {
namespace {

std::atomic<bool> g_runtimeUiEnabled{false};

}  // namespace

bool RenderPipelineDebug::RuntimeUiEnabled() {
    return g_runtimeUiEnabled.load();
}

void RenderPipelineDebug::SetRuntimeUiEnabled(bool enabled) {
    g_runtimeUiEnabled.store(enabled);
}

}  // namespace engine::render
