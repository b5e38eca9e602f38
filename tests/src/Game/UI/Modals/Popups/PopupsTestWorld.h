#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/UI/Modals/Data/IModalMetadata.h"
#include "Game/UI/Modals/Popups/BasePopup.h"
#include "Game/UI/Modals/Popups/Data/PopupsInfoSettings.h"
#include "Game/UI/Modals/Popups/GameOver/GameOverPopup.h"
#include "Game/UI/Modals/Popups/PopupFactory.h"
#include "Game/UI/Modals/Popups/PopupManager.h"
#include "QModules/EventsManager/EventBus.h"
#include "Services/Assets/AssetReferenceService.h"
#include "Utils/Logger/GRVNLogger.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Awaitables.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace GRVN::Game::UI::Modals::Popups::Testing {

using Data::PopupInfo;
using Data::PopupType;

struct LabelMetadata : Modals::Data::IModalMetadata {
    explicit LabelMetadata(std::string text) : label(std::move(text)) {}
    std::string label;
};

// A popup that writes its hooks to a journal as "<type> <hook>".
class RecordingPopup : public BasePopup {
public:
    explicit RecordingPopup(std::vector<std::string>& journal) : m_journal(journal) {}

protected:
    void OnSetup() override {
        const auto* metadata = dynamic_cast<const LabelMetadata*>(Metadata().get());
        Record("OnSetup " + (metadata ? metadata->label : std::string("no metadata")));
    }
    void OnShown() override { Record("OnShown"); }
    void OnHidden() override { Record("OnHidden"); }
    void AddListeners() override { Record("AddListeners"); }
    void RemoveListeners() override { Record("RemoveListeners"); }

private:
    void Record(const std::string& hook) {
        m_journal.push_back(std::string(engine::EnumToString(PopupType())) + " " + hook);
    }

    std::vector<std::string>& m_journal;
};

inline engine::assets::AssetReference AssetOf(PopupType popupType) {
    return {"Popups/" + std::string(engine::EnumToString(popupType))};
}
inline const engine::assets::AssetReference NO_POPUP_ASSET{"Popups/NoPopup"};
inline const engine::assets::AssetReference MISSING_ASSET{"Popups/Missing"};

// The popup manager's world: a project-like container with the real bus, asset-reference
// service and popup factory, popup templates in the catalog, and the manager's object with its
// canvas, background image and popups parent.
//
// Catalog: "Popups/<type>" for GameOver (the real popup), Settings, Tutorial, TimerRespawn and
// MatchResults (recording popups); NO_POPUP_ASSET, a template without a popup; MISSING_ASSET,
// whose load fails. Loads finish in the next frame.
class PopupsTestWorld {
public:
    PopupsTestWorld() {
        engine::TemplateRegistry& templates = world.App().Templates();
        for (PopupType type :
             {PopupType::Settings, PopupType::Tutorial, PopupType::TimerRespawn, PopupType::MatchResults}) {
            const std::string name = std::string(engine::EnumToString(type)) + "Popup";
            templates.Register(name, [this, type](engine::GameObject& root) {
                root.AddComponent<RecordingPopup>(journal)->SetPopupType(type);
            });
            RegisterTemplate(AssetOf(type), name);
        }
        templates.Register("GameOverPopup", [](engine::GameObject& root) {
            auto button = root.GetScene().CreateGameObject("RespawnButton", &root.GetTransform());
            auto popup = root.AddComponent<GameOver::GameOverPopup>();
            popup->SetPopupType(PopupType::GameOver);
            popup->SetRespawnButton(button->AddComponent<engine::ui::Button>());
        });
        RegisterTemplate(AssetOf(PopupType::GameOver), "GameOverPopup");
        templates.Register("NoPopup", [](engine::GameObject& root) { root.AddComponent<engine::ui::Image>(); });
        RegisterTemplate(NO_POPUP_ASSET, "NoPopup");
        catalog->Register<engine::assets::ObjectTemplate>(
            MISSING_ASSET.id, [] { return std::shared_ptr<engine::assets::ObjectTemplate>(); });

        addressables = std::make_shared<engine::assets::Addressables>(catalog, world.App().GetScheduler().MainThread());
        assets = std::make_shared<Services::Assets::AssetReferenceService>(addressables);
        assets->Initialize();

        container = engine::di::Container::Create();
        container->Bind<QModules::EventsManager::IEventBus>().FromInstance(bus);
        container->Bind<Services::Assets::IAssetReferenceService>().FromInstance(assets);
        // The application owns its registry; the container only borrows it.
        container->Bind<engine::TemplateRegistry>().FromInstance(
            std::shared_ptr<engine::TemplateRegistry>(std::shared_ptr<void>(), &templates));
        container->BindFactory<PopupFactory>().FromMethod(
            [this](engine::di::Container& owner, PopupInfo info, engine::TransformRef parent) {
                return factoryMethod(owner, std::move(info), std::move(parent));
            });
        container->SetHierarchy(world.ActiveScene());
    }

    // The settings listing every type of the catalog under its own asset.
    static std::vector<PopupInfo> AllPopups() {
        std::vector<PopupInfo> popups;
        for (PopupType type : {PopupType::GameOver, PopupType::MatchResults, PopupType::TimerRespawn,
                               PopupType::Tutorial, PopupType::Settings}) {
            popups.push_back({type, AssetOf(type)});
        }
        return popups;
    }

    // Builds the manager's object, injects it and initialises the manager.
    engine::Ref<PopupManager> StartManager(std::vector<PopupInfo> popups = AllPopups()) {
        auto root = world.CreateGameObject("PopupManager");
        canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->SetEnabled(true);
        background = world.ActiveScene()
                         .CreateGameObject("Background", &root->GetTransform())
                         ->AddComponent<engine::ui::Image>();
        auto parent = world.ActiveScene().CreateGameObject("Popups", &root->GetTransform());
        popupsParent = &parent->GetTransform();
        manager = root->AddComponent<PopupManager>();
        auto settings = std::make_shared<Data::PopupsInfoSettings>();
        settings->popups = std::move(popups);
        manager->SetPopupsInfoSettings(settings);
        manager->SetPopupsParent(popupsParent);
        manager->SetPopupCanvas(canvas);
        manager->SetBackgroundImage(background);
        container->InjectGameObject(*root);
        manager->Initialize();
        return manager;
    }

    void Show(PopupType type, bool showBackground = false,
              std::shared_ptr<Modals::Data::IModalMetadata> metadata = {}) {
        bus->Send(Events::ShowPopupEvent(type, std::move(metadata), showBackground));
    }
    void Hide(PopupType type) { bus->Send(Events::HidePopupEvent(type)); }

    // The popups under the popups parent, and every object there.
    std::vector<engine::Ref<BasePopup>> Popups() const {
        std::vector<engine::Ref<BasePopup>> found;
        if (engine::Transform* parent = popupsParent.Get()) {
            for (engine::Transform* child : parent->Children()) {
                if (auto popup = child->GetGameObject().GetComponent<BasePopup>()) {
                    found.push_back(popup);
                }
            }
        }
        return found;
    }
    std::size_t ObjectsUnderParent() const { return popupsParent ? popupsParent->ChildCount() : 0; }

    int32_t References(const engine::assets::AssetReference& asset) const {
        return addressables->ReferenceCount(asset);
    }

    // The game logger's lines of one level (those stamped "[HH:mm:ss] "), without the stamps;
    // the engine's own lines are left out.
    std::vector<std::string> Messages(engine::LogLevel level) const {
        constexpr std::size_t STAMP_LENGTH = 11;
        std::vector<std::string> messages;
        for (const std::string& line : world.Logs().Lines(level)) {
            if (line.size() > STAMP_LENGTH && line[0] == '[' && line.compare(9, 2, "] ") == 0) {
                messages.push_back(line.substr(STAMP_LENGTH));
            }
        }
        return messages;
    }
    std::vector<std::string> Warnings() const { return Messages(engine::LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Messages(engine::LogLevel::Error); }
    // What the game logger writes: the texts in development builds, nothing in release builds.
    static std::vector<std::string> Logged(std::vector<std::string> texts) {
        return GRVNLogger::LogsEnabled() ? std::move(texts) : std::vector<std::string>{};
    }

    // Runs `action` inside the next frame, where destruction is deferred to the frame's end as
    // it is in play.
    void RunInFrame(std::function<void()> action) {
        engine::Task<> task = RunAfterNextFrame(std::move(action));
        world.StepFrames(1);
    }

    // Before the world: popups write to it until the world is gone.
    std::vector<std::string> journal;
    mutable engine::testing::World world;
    std::shared_ptr<QModules::EventsManager::EventBus> bus = std::make_shared<QModules::EventsManager::EventBus>();
    std::shared_ptr<engine::assets::AssetCatalog> catalog = std::make_shared<engine::assets::AssetCatalog>();
    std::shared_ptr<engine::assets::Addressables> addressables;
    std::shared_ptr<Services::Assets::AssetReferenceService> assets;
    std::shared_ptr<engine::di::Container> container;
    // What the bound popup factory runs; the installer's method unless a test swaps it.
    PopupFactory::Method factoryMethod = &PopupFactory::CreatePopup;
    engine::Ref<PopupManager> manager;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Image> background;
    engine::TransformRef popupsParent;

private:
    void RegisterTemplate(const engine::assets::AssetReference& asset, std::string templateName) {
        catalog->Register<engine::assets::ObjectTemplate>(asset.id, [templateName] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{templateName});
        });
    }

    static engine::Task<> RunAfterNextFrame(std::function<void()> action) {
        co_await engine::NextFrame();
        action();
    }
};

}  // namespace GRVN::Game::UI::Modals::Popups::Testing
