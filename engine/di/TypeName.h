#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// The readable, namespace-qualified name of a type, for log lines.
std::string TypeName(const std::type_info& type);

// The name without namespaces or enclosing classes: "Foo" for "game::Foo".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine::di
