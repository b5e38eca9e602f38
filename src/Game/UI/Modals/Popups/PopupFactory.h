#pragma once

#include "Game/UI/Modals/Popups/Data/CreatedPopup.h"
#include "Game/UI/Modals/Popups/Data/PopupInfo.h"
#include "engine/async/Task.h"
#include "engine/core/TransformRef.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"

namespace GRVN::Game::UI::Modals::Popups {

// Makes a popup from its info under a parent transform. The project installer binds it to
// CreatePopup:
//
//   container.BindFactory<PopupFactory>().FromMethod(&PopupFactory::CreatePopup);
class PopupFactory
    : public engine::di::Factory<engine::Task<Data::CreatedPopup>, Data::PopupInfo, engine::TransformRef> {
public:
    using Factory::Factory;

    // Loads the template behind `popupInfo.asset` through the container's IAssetReferenceService,
    // instantiates it through the container under `parent` (so every component of it is injected
    // before it wakes) and gives the BasePopup of its root. Nothing is instantiated when the
    // service is unbound, the load gives nothing, or the container or the parent is gone (or
    // the parent was never given) by the time it is done.
    // A failure raised while loading or instantiating faults the task; a released load cancels it.
    // The reference stays loaded: whoever closes the popup releases it.
    static engine::Task<Data::CreatedPopup> CreatePopup(engine::di::Container& container, Data::PopupInfo popupInfo,
                                                        engine::TransformRef parent);
};

}  // namespace GRVN::Game::UI::Modals::Popups
