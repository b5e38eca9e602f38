/*
 * Turns compiler type names into readable ones through the C++ ABI's demangler.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::di {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    const std::size_t templateStart = name.find('<');
    // Searching back from the first '<' skips scopes inside template arguments: "a::Box<b::Item>"
    // gives "Box<b::Item>".
    const std::size_t scopeEnd = name.rfind("::", templateStart);
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine::di
