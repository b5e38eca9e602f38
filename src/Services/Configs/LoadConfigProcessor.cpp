/*
 * Drives the loader at start-up and shutdown. Load reports its outcome before it returns, so
 * Config must already be subscribed when Initialize runs, or the report goes unheard and its tabs
 * stay empty.
 */
#include "Services/Configs/LoadConfigProcessor.h"

#include <utility>

#include "Services/Configs/Config.h"
#include "Services/Configs/IConfigLoaderService.h"

namespace GRVN::Services::Configs {

LoadConfigProcessor::LoadConfigProcessor(std::shared_ptr<Config> config,
                                         std::shared_ptr<IConfigLoaderService> configLoaderService)
    : m_config(std::move(config)), m_configLoaderService(std::move(configLoaderService)) {}

void LoadConfigProcessor::Initialize() {
    if (!m_config->ConfigLoaded()) {
        m_configLoaderService->Load();
    }
}

void LoadConfigProcessor::Dispose() {
    m_configLoaderService->Cancel();
}

}  // namespace GRVN::Services::Configs
