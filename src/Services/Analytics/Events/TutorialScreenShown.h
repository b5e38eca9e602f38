#pragma once

#include <string>
#include <utility>

#include "QModules/EventsManager/IEvent.h"

namespace GRVN::Services::Analytics::Events {

// A tutorial page is shown; sent once for each page.
class TutorialScreenShown : public QModules::EventsManager::IEvent {
public:
    static constexpr bool IS_OBJECT_RECORD = true;

    explicit TutorialScreenShown(std::string id) : stepId(std::move(id)) {}

    // The id of the page now shown.
    std::string stepId;
};

}  // namespace GRVN::Services::Analytics::Events
