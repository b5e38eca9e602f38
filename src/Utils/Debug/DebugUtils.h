#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace GRVN::Utils::Debug {

// Text forms of collections for debug logs.
class DebugUtils {
public:
    // "[a, b, c]" with the default separator; "[]" when empty; "null" for no collection.
    template <typename Collection>
    static std::string PrintCollection(const Collection* collection, std::string_view splitterItem = ", ") {
        if (collection == nullptr) {
            return "null";
        }
        std::string text = "[";
        bool first = true;
        for (const auto& item : *collection) {
            if (!first) {
                text += splitterItem;
            }
            first = false;
            text += TextOf(item);
        }
        return text + "]";
    }
    template <typename Collection>
    static std::string PrintCollection(const Collection& collection, std::string_view splitterItem = ", ") {
        return PrintCollection(&collection, splitterItem);
    }

    // "{1=a,2=b}" in the dictionary's own order; an empty key or value shows as an empty text.
    template <typename Dictionary>
    static std::string PrintDictionary(const Dictionary& dictionary) {
        std::string text = "{";
        bool first = true;
        for (const auto& [key, value] : dictionary) {
            if (!first) {
                text += ",";
            }
            first = false;
            text += TextOf(key) + "=" + TextOf(value);
        }
        return text + "}";
    }

    // A value's text: empty for an empty optional or pointer, the pointee's text otherwise.
    template <typename T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>) {
            return value == nullptr ? std::string() : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (IsOptional<T>::value) {
            return value ? TextOf(*value) : std::string();
        } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
            return value ? TextOf(*value) : std::string();
        } else {
            return fmt::format("{}", value);
        }
    }

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsSmartPointer : std::false_type {};
    template <typename T>
    struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
    template <typename T>
    struct IsSmartPointer<std::unique_ptr<T>> : std::true_type {};
};

}  // namespace GRVN::Utils::Debug
