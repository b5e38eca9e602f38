/*
 * Checks the order in which a modal runs its hooks, attaches and detaches its listeners and
 * switches its object on and off. A small modal derived from BaseModal writes each hook to a
 * journal, and the tests compare that journal with the full expected sequence through setup, show,
 * hide and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/BaseModal.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"

namespace GRVN::Game::UI::Modals {
namespace {

using Strings = std::vector<std::string>;

struct Note : Data::IModalMetadata {
    std::string text;
};

// Writes each hook to a journal, with whether its object was active then.
class JournalModal : public BaseModal {
public:
    explicit JournalModal(Strings& journal) : m_journal(journal) {}

    void Record(const std::string& what) {
        m_journal.push_back(what + (GetGameObject().ActiveSelf() ? " (active)" : " (inactive)"));
    }

protected:
    void OnSetup() override {
        // The cast gives null both for missing metadata and for another type, and the journal then
        // reads "none".
        const auto* note = dynamic_cast<const Note*>(Metadata().get());
        Record("OnSetup " + (note ? note->text : std::string("none")));
    }
    void OnShown() override { Record("OnShown"); }
    void OnHidden() override { Record("OnHidden"); }
    void AddListeners() override { Record("AddListeners"); }
    void RemoveListeners() override { Record("RemoveListeners"); }

private:
    // Kept by reference so that steps recorded during destruction can be read afterwards. The
    // journal must therefore outlive the modal.
    Strings& m_journal;
};

class BaseModalTest : public ::testing::Test {
protected:
    BaseModalTest() {
        auto object = world.CreateGameObject("Modal");
        // Deactivated before the modal is added, so the journal can show which steps run before
        // Show activates the object.
        object->SetActive(false);
        modal = object->AddComponent<JournalModal>(journal);
    }

    Strings journal;
    engine::testing::World world;
    engine::Ref<JournalModal> modal;
};

TEST_F(BaseModalTest, ShowAndHideRunTheirStepsInOrderAndAttachListenersOnce) {
    auto note = std::make_shared<Note>();
    note->text = "hello";
    modal->Setup(note);
    modal->Show([&] { modal->Record("show callback"); });
    modal->Show();  // shown again without a hide: no second attach
    EXPECT_TRUE(modal->ListenersAdded());
    modal->Hide([&] { modal->Record("hide callback"); });
    modal->Hide();  // already detached
    // The callback of Show runs before OnShown, but that of Hide runs after OnHidden. The repeated
    // calls add one OnShown and one OnHidden, with no listener step.
    EXPECT_EQ(journal, (Strings{"OnSetup hello (inactive)", "AddListeners (inactive)", "show callback (active)",
                                "OnShown (active)", "OnShown (active)", "RemoveListeners (active)",
                                "OnHidden (inactive)", "hide callback (inactive)", "OnHidden (inactive)"}));

    modal->Setup(nullptr);
    EXPECT_EQ(journal.back(), "OnSetup none (inactive)");
}

TEST_F(BaseModalTest, DestructionDetachesOnlyListenersStillAttached) {
    struct Case {
        const char* name;
        bool hideFirst;
        Strings journalAtEnd;
    };
    const std::vector<Case> cases = {
        {"shown", false, {"AddListeners (inactive)", "OnShown (active)", "RemoveListeners (active)"}},
        {"hidden",
         true,
         {"AddListeners (inactive)", "OnShown (active)", "RemoveListeners (active)", "OnHidden (inactive)"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Strings caseJournal;
        auto object = world.CreateGameObject("Modal");
        object->SetActive(false);
        const engine::Ref<JournalModal> caseModal = object->AddComponent<JournalModal>(caseJournal);
        caseModal->Show();
        if (testCase.hideFirst) {
            caseModal->Hide();
        }
        // The Ref and the journal are checked without stepping a frame, so the detaching has to
        // happen within this call.
        world.App().Scenes().Destroy(*object);
        EXPECT_FALSE(caseModal);
        EXPECT_EQ(caseJournal, testCase.journalAtEnd);
    }
}

}  // namespace
}  // namespace GRVN::Game::UI::Modals
