#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "QModules/Tavrel/ADebugMenu.h"

namespace Tavrel {

// The page classes the menu finds by itself. A page's source file registers its class once with
// TAVREL_DEBUG_MENU(Class); the menu then makes one instance of each with its parameterless
// constructor. Only concrete classes can be registered, so an abstract base never shows.
// Registration runs during static initialisation, before main; reading happens on the main thread.
class DebugMenuTypes {
public:
    using Factory = std::shared_ptr<ADebugMenu> (*)();

    template <typename T>
    static bool Add() {
        static_assert(std::is_base_of_v<ADebugMenu, T> && !std::is_abstract_v<T>, "a page is a concrete ADebugMenu");
        static_assert(std::is_default_constructible_v<T>, "a page has a public parameterless constructor");
        Factories().push_back([]() -> std::shared_ptr<ADebugMenu> { return std::make_shared<T>(); });
        return true;
    }

    // One new instance of every registered class, in registration order.
    static std::vector<std::shared_ptr<ADebugMenu>> CreateAll();

private:
    // A function-local list, so registrations from any translation unit find it constructed.
    static std::vector<Factory>& Factories();
};

}  // namespace Tavrel

// Registers a page class with the menu; put it once in the class's source file, at namespace scope.
#define TAVREL_DEBUG_MENU(Type)                                                                              \
    namespace {                                                                                              \
    [[maybe_unused]] const bool TAVREL_DEBUG_MENU_REGISTERED_##Type = ::Tavrel::DebugMenuTypes::Add<Type>(); \
    }
