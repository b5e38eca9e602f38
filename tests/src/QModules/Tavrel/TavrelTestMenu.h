#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QModules/Tavrel/ADebugMenu.h"
#include "QModules/Tavrel/DebugMenuController.h"
#include "QModules/Tavrel/DefaultContainer.h"
#include "QModules/Tavrel/DefaultContainerRegistry.h"
#include "QModules/Tavrel/DefaultDebugMenuTemplates.h"
#include "QModules/Tavrel/IContainer.h"
#include "QModules/Tavrel/UI/MenuSection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tavreltest {

// A page built by a function, recording its hooks as "<name>.<hook>".
class TestPage final : public Tavrel::ADebugMenu {
public:
    TestPage(std::string name, std::vector<std::string>* calls = nullptr,
             std::function<void(Tavrel::IContainer&)> build = {})
        : m_name(std::move(name)), m_calls(calls), m_build(std::move(build)) {}

    void Construct(Tavrel::IContainer& container) override {
        if (m_build) {
            m_build(container);
        }
    }
    std::string Name() const override { return m_name; }
    void Update() override { Record("Update"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnEnabledChanged(bool enabled) override { Record(enabled ? "Changed(true)" : "Changed(false)"); }

private:
    void Record(const std::string& hook) {
        if (m_calls) {
            m_calls->push_back(m_name + "." + hook);
        }
    }
    std::string m_name;
    std::vector<std::string>* m_calls;
    std::function<void(Tavrel::IContainer&)> m_build;
};

// The engine headless with the menu's default templates: either a whole menu over given pages,
// or a bare page whose builder the test uses directly.
class MenuWorld {
public:
    MenuWorld() { Tavrel::DefaultDebugMenuTemplates::Register(world.App().Templates()); }

    // A menu over these pages on its own canvas, started (and so hidden).
    Tavrel::DebugMenuController& MakeMenu(std::vector<std::shared_ptr<Tavrel::ADebugMenu>> pages) {
        menuObject = world.CreateGameObject("Menu");
        menuObject->AddComponent<engine::ui::Canvas>();
        Tavrel::DebugMenuController::Settings settings;
        settings.container = world.ActiveScene().CreateGameObject("Container", &menuObject->GetTransform());
        settings.container->AddComponent<engine::ui::RectTransform>();
        settings.background = world.ActiveScene().CreateGameObject("Background", &menuObject->GetTransform());
        settings.registry = registry;
        settings.menuSource = [pages] { return pages; };
        auto controller = menuObject->AddComponent<Tavrel::DebugMenuController>(std::move(settings));
        world.StepFrames(1);
        return *controller;
    }

    // The toggle button of a page (its object is named after the page's title).
    engine::ui::Toggle* PageToggle(const std::string& title) {
        auto* found = Find(*menuObject, title);
        return found ? found->GetComponent<engine::ui::Toggle>().Get() : nullptr;
    }

    static engine::GameObject* Find(engine::GameObject& root, const std::string& name) {
        if (root.Name() == name) {
            return &root;
        }
        for (engine::Transform* child : root.GetTransform().Children()) {
            if (auto* found = Find(child->GetGameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // A shown page (a canvas with a page template) and a builder over its content.
    Tavrel::IContainer& Page() {
        auto canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        auto page = world.App().Templates().Instantiate(registry->debugMenuSection, world.ActiveScene(),
                                                        &canvas->GetTransform());
        container = std::make_shared<Tavrel::DefaultContainer>(page->GetComponent<Tavrel::UI::MenuSection>(), registry);
        return *container;
    }

    engine::testing::World world;
    std::shared_ptr<Tavrel::DefaultContainerRegistry> registry = std::make_shared<Tavrel::DefaultContainerRegistry>();
    std::shared_ptr<Tavrel::DefaultContainer> container;
    engine::Ref<engine::GameObject> menuObject;
};

}  // namespace tavreltest
