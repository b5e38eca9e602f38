/*
 * Publishes one civilian template per skin and offers the matching default skin list. A single
 * table drives both, and TemplateName is the one place that forms the names, so the references in
 * DefaultSkins match what Register puts in the registry and the catalog. The templates share one
 * build function and differ only in name.
 */
#include "Game/Characters/NPC/Civilians/CivilianTemplate.h"

#include <array>
#include <memory>

#include "Game/Characters/Money/IMoneyPoolSpawner.h"
#include "Game/Characters/Money/SpawnsMoneyOnDeath.h"
#include "Game/Characters/NPC/Behaviours/RunningInPanic.h"
#include "Game/Characters/NPC/Civilians/BotCivilian.h"
#include "Game/Characters/NPC/Templates/StreetCharacterBody.h"
#include "Game/Level/IGameLevel.h"
#include "Game/Scene/ICamerasProvider.h"
#include "QModules/EventsManager/IEventBus.h"
#include "Services/Configs/Config.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/navigation/NavigationSystem.h"

namespace GRVN::Game::Characters::NPC::Civilians {
namespace {

struct NamedSkin {
    CivilianSkinType skin;
    const char* name;
};

// Unknown is left out, so it gets no template. Keep the size equal to the number of rows: a spare
// element would be zeroed and hold a null name, which TemplateName cannot append.
constexpr std::array<NamedSkin, 7> SKINS{{{CivilianSkinType::BusinessManShirt, "BusinessManShirt"},
                                          {CivilianSkinType::BusinessManSuit, "BusinessManSuit"},
                                          {CivilianSkinType::BusinessWoman, "BusinessWoman"},
                                          {CivilianSkinType::FemaleCoat, "FemaleCoat"},
                                          {CivilianSkinType::FemaleJacket, "FemaleJacket"},
                                          {CivilianSkinType::MaleHoodie, "MaleHoodie"},
                                          {CivilianSkinType::MakeJacket, "MakeJacket"}}};

// BotCivilian goes on last because its Construct looks up the other components on this object.
void Build(engine::GameObject& root) {
    root.SetName(CivilianTemplate::OBJECT_NAME);
    Templates::StreetCharacterBody::Build(root);
    root.AddComponent<Behaviours::RunningInPanic>();
    root.AddComponent<Money::SpawnsMoneyOnDeath>();
    root.AddComponent<BotCivilian>();
}

}  // namespace

// MaleHoodie gives NAME_PREFIX followed by "MaleHoodie"; a skin without a row, such as Unknown,
// gives an empty string.
std::string CivilianTemplate::TemplateName(CivilianSkinType skin) {
    for (const NamedSkin& named : SKINS) {
        if (named.skin == skin) {
            return std::string(NAME_PREFIX) + named.name;
        }
    }
    return {};
}

void CivilianTemplate::Register(engine::TemplateRegistry& templates, engine::assets::AssetCatalog& catalog) {
    for (const NamedSkin& named : SKINS) {
        const std::string name = TemplateName(named.skin);
        templates.Register(name, Build);
        // The lambda holds its own copy of the name, since the loop's string is gone by the time a
        // later call could use it.
        catalog.Register<engine::assets::ObjectTemplate>(name, [name] {
            return std::make_shared<engine::assets::ObjectTemplate>(engine::assets::ObjectTemplate{name});
        });
    }
}

// These are references by name only, so they can be resolved once Register has run on the catalog.
CivilianSkinsSettings CivilianTemplate::DefaultSkins() {
    CivilianSkinsSettings settings;
    for (const NamedSkin& named : SKINS) {
        settings.Skins.push_back(
            CivilianSkinData{named.skin, engine::assets::AssetReference{TemplateName(named.skin)}});
    }
    return settings;
}

}  // namespace GRVN::Game::Characters::NPC::Civilians
