/*
 * Turns a C++ type into the short name shown in configuration error lines: it searches a fixed
 * table of value kinds first and falls back to the demangled type name for types outside it.
 */
#include "QModules/GameConfiguration/ConfigLoader/ValueKindName.h"

#include <cxxabi.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <typeindex>
#include <utility>
#include <vector>

#include "QModules/GameConfiguration/ConfigLoader/Duration.h"

namespace QModules::GameConfiguration::ConfigLoader {
namespace {

struct Kind {
    std::type_index single;
    std::type_index list;
    const char* name;
};

template <typename T>
Kind MakeKind(const char* name) {
    return Kind{typeid(T), typeid(std::vector<T>), name};
}

}  // namespace

std::string ValueKindName(const std::type_info& type) {
    // Built once, on the first call. Each entry pairs T with std::vector<T>, so std::vector<float>
    // matches the list side of the float entry and gives "list of float".
    static const std::array<Kind, 10> kinds = {
        MakeKind<std::string>("string"), MakeKind<int32_t>("int"),       MakeKind<int64_t>("long"),
        MakeKind<float>("float"),        MakeKind<double>("double"),     MakeKind<bool>("bool"),
        MakeKind<Duration>("Duration"),  MakeKind<glm::vec2>("Vector2"), MakeKind<glm::vec3>("Vector3"),
        MakeKind<glm::vec4>("Vector4"),
    };
    const std::type_index index(type);
    for (const Kind& kind : kinds) {
        if (kind.single == index) {
            return kind.name;
        }
        if (kind.list == index) {
            return std::string("list of ") + kind.name;
        }
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling gives the raw type.name() instead. The text is copied into `name` before
    // the demangler's buffer is freed.
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc
    return name;
}

}  // namespace QModules::GameConfiguration::ConfigLoader
