#include "Init/InitProcessor.h"

#include <exception>
#include <string>

#include "Auto-generated/Scenes.h"
#include "Project/IDebugProcessor.h"
#include "Project/StartUpScene.h"
#include "Services/Analytics/IAnalyticsService.h"
#include "Services/UserConsent/UserConsentService.h"
#include "Utils/FPS/FPSConstants.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/async/Awaitables.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace GRVN::Init {

InitProcessor::InitProcessor(std::shared_ptr<Project::IDebugProcessor> debugProcessor,
                             std::shared_ptr<Services::UserConsent::UserConsentService> userConsentService,
                             std::shared_ptr<Services::Analytics::IAnalyticsService> analyticsService,
                             std::shared_ptr<engine::Time> time, std::shared_ptr<engine::SceneManager> sceneManager,
                             std::shared_ptr<Project::StartUpScene> startUpScene)
    : m_debugProcessor(std::move(debugProcessor)),
      m_userConsentService(std::move(userConsentService)),
      m_analyticsService(std::move(analyticsService)),
      m_time(std::move(time)),
      m_sceneManager(std::move(sceneManager)),
      m_startUpScene(std::move(startUpScene)) {}

InitProcessor::~InitProcessor() {
    m_lifetime.Cancel();
}

void InitProcessor::Initialize() {
    RunStartUp(m_lifetime.Token());
}

void InitProcessor::Dispose() {
    m_lifetime.Cancel();
}

engine::Task<> InitProcessor::RunStartUp(engine::CancellationToken /*lifetime*/) {
    while (!m_debugProcessor->Initialized()) {
        co_await engine::NextFrame();
    }
    m_time->SetTargetFrameRate(Utils::FPSConstants::TARGET_FRAME_RATE);
    co_await InitializeServicesAsync(m_lifetime.Token());
    LoadGameplayScene();
}

// Tied to the processor on its own: it is resumed by the consent step, before RunStartUp is.
engine::Task<> InitProcessor::InitializeServicesAsync(engine::CancellationToken /*lifetime*/) {
    // A failed consent step must not keep the game on "Init": it is reported and start-up goes on
    // to the lobby, without analytics, since nothing was consented to.
    std::string consentFailure;
    try {
        co_await m_userConsentService->Initialize();
    } catch (const std::exception& failure) {
        consentFailure = failure.what();
    }
    if (!consentFailure.empty()) {
        GRVNLogger::LogError("[InitProcessor] InitializeServicesAsync: the consent step failed: " + consentFailure);
        co_return;
    }
    // Started, not awaited: its outcome is not observed here.
    m_analyticsService->Initialize();
}

void InitProcessor::LoadGameplayScene() {
    m_sceneManager->LoadScene(m_startUpScene ? m_startUpScene->Name() : std::string(k::Scenes::LOBBY));
}

}  // namespace GRVN::Init
