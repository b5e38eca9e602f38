#pragma once

#include <tsl/ordered_map.h>

#include <any>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

namespace QModules::GameConfiguration::ConfigLoader {

// The base of every configuration row. A row reads its fields, `id` first, from one JSON object
// through the row class's Fields() list.
class ABaseConfigClass {
public:
    virtual ~ABaseConfigClass() = default;

    // Fills `dict` from the row's fields. The game's loader never calls it, so in the game's
    // flow `dict` stays empty.
    virtual void OnAfterDeserialize() = 0;

    // The row's value of `fieldName` as T: false with `value` set to T's default when `dict`
    // has no such field, or (with an error in the log) when the field holds another kind.
    template <typename T>
    bool TryGetValue(std::string_view fieldName, T& value) const {
        value = T{};
        const auto entry = dict.find(std::string(fieldName));
        if (entry == dict.end()) {
            return false;
        }
        if (const T* typed = std::any_cast<T>(&entry->second)) {
            value = *typed;
            return true;
        }
        ReportWrongKind(fieldName, entry->second.type(), typeid(T));
        return false;
    }

    // The row's id, equal to its member name in its tab; empty when the row object has none.
    std::string id;
    // Field name -> a copy of the row's value of that field, every field but `id`, in
    // declaration order; never read from JSON.
    tsl::ordered_map<std::string, std::any> dict;

protected:
    ABaseConfigClass() = default;
    ABaseConfigClass(const ABaseConfigClass&) = default;
    ABaseConfigClass(ABaseConfigClass&&) = default;
    ABaseConfigClass& operator=(const ABaseConfigClass&) = default;
    ABaseConfigClass& operator=(ABaseConfigClass&&) = default;

    // What a row's OnAfterDeserialize does: a new dictionary of its Fields(), `id` left out.
    // Values are copied, so a copied row never points into the row it was copied from.
    template <typename Row>
    void FillDict(const Row& row) {
        dict = {};
        std::apply(
            [&](const auto&... fields) {
                const auto add = [&](const auto& field) {
                    if (field.name != ID_FIELD) {
                        dict.insert_or_assign(std::string(field.name), std::any(row.*(field.member)));
                    }
                };
                (add(fields), ...);
            },
            Row::Fields());
    }

private:
    void ReportWrongKind(std::string_view fieldName, const std::type_info& stored, const std::type_info& asked) const;

    static constexpr std::string_view ID_FIELD = "id";
};

}  // namespace QModules::GameConfiguration::ConfigLoader
