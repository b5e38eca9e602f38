/*
 * Finds asset references by id or by index in a list the table owns, giving an empty optional on a
 * miss.
 */
#include "Utils/Settings/AssetReferenceTable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace GRVN::Utils {

AssetReferenceTable::AssetReferenceTable(std::vector<AssetIdRef> assetIdReferences)
    : m_assetIdReferences(std::move(assetIdReferences)) {}

std::optional<engine::assets::AssetReference> AssetReferenceTable::GetElement(std::string_view name) const {
    // A linear search in list order, so the first of several entries with the same id wins.
    const auto found = std::find_if(m_assetIdReferences.begin(), m_assetIdReferences.end(),
                                    [name](const AssetIdRef& pair) { return pair.id == name; });
    if (found == m_assetIdReferences.end()) {
        return std::nullopt;
    }
    return found->assetReference;
}

std::optional<engine::assets::AssetReference> AssetReferenceTable::GetElement(int32_t index) const {
    // Checked while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= ElementsCount()) {
        return std::nullopt;
    }
    return m_assetIdReferences[static_cast<std::size_t>(index)].assetReference;
}

void AssetReferenceTable::SetAssetIdReferences(std::vector<AssetIdRef> assetIdReferences) {
    m_assetIdReferences = std::move(assetIdReferences);
}

}  // namespace GRVN::Utils
