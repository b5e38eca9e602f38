/*
 * Describes how the project context object is built and registers that recipe, along with popup
 * templates and their catalogue entries. Registration only stores functions; the objects come into
 * being when the template is instantiated. The popup list is used twice, once for the manager's
 * settings and once for the catalogue, so the ids the manager asks for match the ids the catalogue
 * can load.
 */
#include "Project/ProjectContextTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "Game/UI/Modals/Popups/Data/PopupsInfoSettings.h"
#include "Game/UI/Modals/Popups/GameOver/GameOverPopupTemplate.h"
#include "Game/UI/Modals/Popups/MatchResults/MatchResultsPopupTemplate.h"
#include "Game/UI/Modals/Popups/PopupManager.h"
#include "Game/UI/Modals/Popups/RespawnTimer/TimerRespawnPopupTemplate.h"
#include "Game/UI/Modals/Popups/TeamMatchResults/TeamMatchResultsPopupTemplate.h"
#include "Project/Installers/ProjectInstaller.h"
#include "Services/Analytics/AnalyticsTracker.h"
#include "Utils/UI/ScreenCanvasScaling.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/di/ProjectContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GRVN::Project {
namespace {

using Game::UI::Modals::Popups::Data::PopupInfo;
using Game::UI::Modals::Popups::Data::PopupType;

// Drawn above every scene's canvases.
constexpr int32_t POPUP_CANVAS_SORT_ORDER = 100;

// The popups the game shows by type, each loaded from the template of the same asset id.
std::vector<PopupInfo> PopupTemplates() {
    // One id serves as asset id and template name. `PopupType::GameOver`, for example, leads to
    // the asset "Popups/GameOver", whose loader returns an `ObjectTemplate` naming the template
    // "Popups/GameOver". A new popup type needs a row here to be known to both the manager and the
    // catalogue.
    return {
        {PopupType::GameOver, {"Popups/GameOver"}},         {PopupType::TeamMatchResults, {"Popups/TeamMatchResults"}},
        {PopupType::MatchResults, {"Popups/MatchResults"}}, {PopupType::TimerRespawn, {"Popups/TimerRespawn"}},
        {PopupType::Tutorial, {"Popups/Tutorial"}},         {PopupType::Settings, {"Popups/Settings"}},
    };
}

// Makes a child that fills its parent: the anchors sit on opposite corners and the size delta adds
// nothing, so under a parent 1080 by 1920 the child is also 1080 by 1920 and follows later size
// changes. The returned reference is valid only while the scene keeps the object.
engine::GameObject& StretchedChild(engine::GameObject& parent, const std::string& name) {
    auto child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    auto rect = child->AddComponent<engine::ui::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return *child;
}

void BuildProjectContext(engine::GameObject& root) {
    auto installer = root.AddComponent<Installers::ProjectInstaller>();
    // Set while the object is being built, before the bindings are installed; with a null tracker
    // the installer would leave out its tracker bindings.
    installer->SetAnalyticsTracker(std::make_shared<Services::Analytics::AnalyticsTracker>());

    engine::GameObject& managerObject = StretchedChild(root, ProjectContextTemplate::POPUP_MANAGER);
    auto canvas = managerObject.AddComponent<engine::ui::Canvas>();
    canvas->SetSortOrder(POPUP_CANVAS_SORT_ORDER);
    Utils::UI::ScreenCanvasScaling::AddTo(managerObject);
    engine::GameObject& backgroundObject = StretchedChild(managerObject, "PopupBackground");
    auto background = backgroundObject.AddComponent<engine::ui::Image>();
    // Black at 0.6 opacity dims what lies behind: with ordinary alpha blending a white value of
    // 1.0 shows as 0.4.
    background->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    // Created after the background, so popups come later among the manager's children than the
    // dimming image.
    engine::GameObject& popupsParent = StretchedChild(managerObject, "Popups");

    auto settings = std::make_shared<Game::UI::Modals::Popups::Data::PopupsInfoSettings>();
    settings->popups = PopupTemplates();
    // The manager gets its references only after it has been added, so its constructor cannot rely
    // on them. The parent transform is passed as a plain pointer, which holds because both objects
    // belong to the same hierarchy.
    auto manager = managerObject.AddComponent<Game::UI::Modals::Popups::PopupManager>();
    manager->SetPopupsInfoSettings(settings);
    manager->SetPopupsParent(&popupsParent.GetTransform());
    manager->SetPopupCanvas(canvas);
    manager->SetBackgroundImage(background);
}

}  // namespace

void ProjectContextTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    templates.Register(engine::di::ProjectContext::TEMPLATE_NAME, &BuildProjectContext);
    Game::UI::Modals::Popups::GameOver::GameOverPopupTemplate::Register(templates);
    Game::UI::Modals::Popups::MatchResults::MatchResultsPopupTemplate::Register(templates);
    Game::UI::Modals::Popups::RespawnTimer::TimerRespawnPopupTemplate::Register(templates);
    Game::UI::Modals::Popups::TeamMatchResults::TeamMatchResultsPopupTemplate::Register(templates);
    for (const PopupInfo& popup : PopupTemplates()) {
        const std::string templateName = popup.asset.id;
        // The loader can run long after this loop, when the temporary list is gone, so it captures
        // its own copy of the name.
        catalog.Register<engine::assets::ObjectTemplate>(popup.asset.id, [templateName] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{templateName});
        });
    }
}

}  // namespace GRVN::Project
