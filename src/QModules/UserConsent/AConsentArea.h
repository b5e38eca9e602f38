#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "QModules/UserConsent/EConsent.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Application;
class GameObject;
}  // namespace engine
namespace engine::storage {
class ISettingsStore;
}

namespace QModules::UserConsent {

class AUserConsentPopup;
class UserConsentSettings;
class UserConsentTracker;

// One consent choice, kept as a stored integer (1 or 0) under its own key, with the popup that
// asks for it. The stored value is read at most once per run and then served from a cache that
// every write goes through; a write is saved to disk at once, so an answer survives a crash.
// Main thread only.
class AConsentArea {
public:
    // A popup instance and the canvas it is shown on.
    struct CreatedPopup {
        engine::Ref<engine::GameObject> canvas;
        engine::Ref<AUserConsentPopup> popup;
    };

    static constexpr const char* CANVAS_NAME = "User Consent Canvas";

    AConsentArea(std::shared_ptr<UserConsentSettings> settings, std::string popup,
                 std::shared_ptr<engine::storage::ISettingsStore> settingsStore,
                 std::shared_ptr<engine::Application> application);
    virtual ~AConsentArea() = default;
    AConsentArea(const AConsentArea&) = delete;
    AConsentArea& operator=(const AConsentArea&) = delete;

    virtual std::string logName() const = 0;
    virtual std::string storedSettingsKey() const = 0;
    virtual bool defaultConsent() const = 0;
    // Shows the popup and ignores the answer; the areas say when and what else happens.
    virtual engine::Task<> ShowPopupAsync();

    // True exactly when the stored integer is 1; `defaultConsent` while nothing is stored.
    bool consent();
    void SetConsent(bool consent);
    // Whether the player answered: a value is stored under the key.
    bool IsAnswered() const;
    // Back to a fresh install: the stored value is removed (and saved), so `consent` reads
    // `defaultConsent` and the area counts as not answered.
    void ResetConsent();

    // Shows the popup on a canvas of its own in the active scene, waits for its answer, stores
    // it (DENY false, ACCEPT true, CANCEL leaves the choice) and destroys the canvas. Faults
    // when a template does not build; ends canceled when the popup is destroyed before it
    // answered (its scene was unloaded).
    engine::Task<EConsent> ShowPopupWithResult();
    // Builds the canvas at the active scene's root and the popup inside it; both empty when a
    // template is unknown or its root carries no consent popup.
    CreatedPopup CreatePopup();

    // Raised as a popup opens and after it closed; nothing in the game subscribes.
    engine::Event<> onOpen;
    engine::Event<> onClose;

protected:
    UserConsentTracker& tracker() { return *m_tracker; }

private:
    std::shared_ptr<UserConsentSettings> m_settings;
    std::shared_ptr<UserConsentTracker> m_tracker;
    std::string m_popup;
    std::optional<bool> m_cachedConsent;
    std::shared_ptr<engine::storage::ISettingsStore> m_settingsStore;
    std::shared_ptr<engine::Application> m_application;
};

}  // namespace QModules::UserConsent
