/*
 * Keeps a yes/no consent in the settings store behind a cache, and runs the popup that asks for
 * it. ShowPopupWithResult drives the sequence: it raises onOpen, builds the canvas and popup,
 * waits for the close, stores a DENY or ACCEPT through SetConsent, destroys the canvas and raises
 * onClose. Derived classes supply the key, the default and the log name through virtual methods,
 * which the constructor does not call.
 */
#include "QModules/UserConsent/AConsentArea.h"

#include <fmt/format.h>

#include <stdexcept>

#include "QModules/UserConsent/AUserConsentPopup.h"
#include "QModules/UserConsent/UserConsentDebug.h"
#include "QModules/UserConsent/UserConsentSettings.h"
#include "QModules/UserConsent/UserConsentTracker.h"
#include "engine/core/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/storage/ISettingsStore.h"

namespace QModules::UserConsent {

AConsentArea::AConsentArea(std::shared_ptr<UserConsentSettings> settings, std::string popup,
                           std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                           std::shared_ptr<engine::Application> application)
    : m_settings(std::move(settings)),
      m_popup(std::move(popup)),
      m_settingsStore(std::move(settingsStore)),
      m_application(std::move(application)) {
    m_tracker = m_settings->tracker(m_settingsStore);
}

bool AConsentArea::consent() {
    if (!m_cachedConsent) {
        // Only 1 reads as true; a stored 0 or 2 is false. A default taken here is cached but not
        // stored, so IsAnswered stays false after a read.
        m_cachedConsent = m_settingsStore->GetInt(storedSettingsKey(), defaultConsent() ? 1 : 0) == 1;
    }
    return *m_cachedConsent;
}

void AConsentArea::SetConsent(bool consent) {
    m_settingsStore->SetInt(storedSettingsKey(), consent ? 1 : 0);
    m_settingsStore->Save();
    m_cachedConsent = consent;
}

bool AConsentArea::IsAnswered() const {
    return m_settingsStore->HasKey(storedSettingsKey());
}

void AConsentArea::ResetConsent() {
    m_settingsStore->DeleteKey(storedSettingsKey());
    m_settingsStore->Save();
    // Without this, consent() would go on returning the deleted answer from the cache.
    m_cachedConsent = defaultConsent();
}

engine::Task<> AConsentArea::ShowPopupAsync() {
    co_await ShowPopupWithResult();
}

AConsentArea::CreatedPopup AConsentArea::CreatePopup() {
    engine::Scene* scene = m_application->Scenes().ActiveScene();
    if (scene == nullptr) {
        return {};
    }
    engine::TemplateRegistry& templates = m_application->Templates();
    engine::Ref<engine::GameObject> canvas = templates.Instantiate(m_settings->canvas(), *scene);
    if (!canvas) {
        return {};
    }
    canvas->SetName(CANVAS_NAME);
    // The popup is made a child of the canvas, so the canvas is the one object ShowPopupWithResult
    // has to destroy afterwards.
    engine::Ref<engine::GameObject> popupObject = templates.Instantiate(m_popup, *scene, &canvas->GetTransform());
    engine::Ref<AUserConsentPopup> popup =
        popupObject ? popupObject->GetComponent<AUserConsentPopup>() : engine::Ref<AUserConsentPopup>();
    if (!popup) {
        // The canvas already stands in the scene, so it has to go when the popup cannot be built,
        // or an empty one would stay behind.
        m_application->Scenes().Destroy(*canvas);
        return {};
    }
    return {canvas, popup};
}

engine::Task<EConsent> AConsentArea::ShowPopupWithResult() {
    UserConsentDebug::Log(logName() + " shown");
    onOpen.Invoke();
    CreatedPopup created = CreatePopup();
    if (!created.popup) {
        throw std::runtime_error("User Consent: the popup \"" + m_popup + "\" or its canvas \"" + m_settings->canvas() +
                                 "\" could not be shown");
    }
    // Close records the answer before it completes this wait, so consent() is final once the
    // coroutine resumes.
    co_await created.popup->WaitUntilClosed();
    // The popup may have been destroyed by the answer's own handler; its answer was read first.
    const EConsent answer = created.popup ? created.popup->consent() : EConsent::CANCEL;
    if (answer == EConsent::DENY) {
        SetConsent(false);
    } else if (answer == EConsent::ACCEPT) {
        SetConsent(true);
    }
    UserConsentDebug::Log(fmt::format("{0} button pressed: {1}", logName(), engine::EnumToString(answer)));
    // Looked up again because the canvas may have gone during the wait.
    if (auto* canvas = created.canvas.Get()) {
        m_application->Scenes().Destroy(*canvas);
    }
    onClose.Invoke();
    co_return answer;
}

}  // namespace QModules::UserConsent
