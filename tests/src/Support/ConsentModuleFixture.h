/*
 * Sets up the user-consent module for a test: popup templates go into the world's registry, a
 * settings file into a temporary folder, and each module made here is given that folder and one
 * shared in-memory store. A test builds the fixture, makes a module, then reaches the popups
 * through the active scene. What one module saves in the store is there for the next one made. The
 * world is borrowed, so it has to outlive the fixture and its modules.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopup.h"
#include "Game/UI/Modals/Popups/LegalTerms/LegalTermsPopupTemplate.h"
#include "QModules/UserConsent/AUserConsentPopup.h"
#include "QModules/UserConsent/UserConsentCanvasTemplate.h"
#include "QModules/UserConsent/UserConsentModule.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/storage/MemorySettingsStore.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"

namespace ConsentTesting {

// A popup answered by the test itself.
class AnsweredPopup final : public QModules::UserConsent::AUserConsentPopup {};

// A consent module over a headless world: the game's canvas and legal-terms templates, a
// personalised-ads template whose popup the test closes, packaged settings in a folder of its
// own, and stored settings in memory.
class ConsentModuleFixture {
public:
    // Names the template in the registry and again in the settings file, so the two uses have to
    // stay the same.
    static constexpr const char* ANSWERED_POPUP = "Test/AnsweredPopup";

    // Without settings the folder is still created but holds no Settings.json, which gives the
    // module a resources root where that file is absent.
    explicit ConsentModuleFixture(engine::testing::World& world, bool withSettings = true) : m_world(world) {
        engine::TemplateRegistry& templates = world.App().Templates();
        QModules::UserConsent::UserConsentCanvasTemplate::Register(templates);
        GRVN::Game::UI::Modals::Popups::LegalTerms::LegalTermsPopupTemplate::Register(templates);
        templates.Register(ANSWERED_POPUP, [](engine::GameObject& root) { root.AddComponent<AnsweredPopup>(); });
        std::filesystem::create_directories(m_resources / "User Consent");
        if (withSettings) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before a module can read it.
            std::ofstream(m_resources / "User Consent" / "Settings.json")
                << R"({"m_canvas": "User Consent/Canvas", "m_legalTermsPopup": "Popups/LegalTerms",)"
                << R"( "m_personalizedAdsPopup": ")" << ANSWERED_POPUP << R"("})";
        }
    }
    ~ConsentModuleFixture() { std::filesystem::remove_all(m_resources); }
    // A copy would name the same folder, and the first destructor to run would delete it under the
    // other.
    ConsentModuleFixture(const ConsentModuleFixture&) = delete;
    ConsentModuleFixture& operator=(const ConsentModuleFixture&) = delete;

    std::shared_ptr<QModules::UserConsent::UserConsentModule> MakeModule(
        QModules::UserConsent::GAID::Reader reader = {}) {
        // The application pointer shares ownership with an empty pointer, so it is usable but owns
        // nothing: releasing it leaves the world's application alone.
        return std::make_shared<QModules::UserConsent::UserConsentModule>(
            store, std::make_shared<engine::assets::Resources>(m_resources),
            std::shared_ptr<engine::Application>(std::shared_ptr<engine::Application>(), &m_world.App()),
            std::move(reader));
    }

    // The legal-terms popup now open, or empty.
    engine::Ref<GRVN::Game::UI::Modals::Popups::LegalTerms::LegalTermsPopup> LegalTermsPopup() const {
        return m_world.ActiveScene().FindComponent<GRVN::Game::UI::Modals::Popups::LegalTerms::LegalTermsPopup>();
    }
    engine::Ref<AnsweredPopup> Answered() const { return m_world.ActiveScene().FindComponent<AnsweredPopup>(); }

    // Presses the open legal-terms popup's accept button and lets its closing clip run.
    void AcceptLegalTerms() {
        // A legal-terms popup has to be open already, since the handle is used unchecked.
        auto popup = LegalTermsPopup();
        auto button = popup->GetGameObject().GetComponentInChildren<engine::ui::Button>();
        button->onClick.Invoke();
        m_world.StepSeconds(GRVN::Game::UI::Modals::Popups::LegalTerms::LegalTermsPopupTemplate::SHOW_SECONDS + 0.1);
    }

    std::shared_ptr<engine::storage::MemorySettingsStore> store =
        std::make_shared<engine::storage::MemorySettingsStore>();

private:
    engine::testing::World& m_world;
    // The process id and test name keep parallel runs apart. The test name exists only while a
    // test runs, so build the fixture inside one, and one at a time, as two would share the
    // folder.
    const std::filesystem::path m_resources =
        std::filesystem::temp_directory_path() / ("grvn-consent-" + std::to_string(getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

}  // namespace ConsentTesting
