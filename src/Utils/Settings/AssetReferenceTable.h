#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Utils/Settings/AUpdatableSettingsAsset.h"
#include "Utils/Settings/AssetIdRef.h"
#include "engine/assets/AssetReference.h"

namespace GRVN::Utils {

// A settings asset of (id, asset reference) pairs, looked up by position or by id. Its one
// setting is the ordered list "assetIdReferences".
class AssetReferenceTable : public AUpdatableSettingsAsset {
public:
    AssetReferenceTable() = default;
    explicit AssetReferenceTable(std::vector<AssetIdRef> assetIdReferences);

    // Nothing to refresh or correct while the game runs.
    void UpdateList() override {}
    bool Check() override { return false; }

    // The reference of the first pair whose id equals `name` exactly (case-sensitive);
    // nothing when no pair has it.
    virtual std::optional<engine::assets::AssetReference> GetElement(std::string_view name) const;
    // The reference of the pair at `index`; nothing when the index is out of range.
    std::optional<engine::assets::AssetReference> GetElement(int32_t index) const;

    int32_t ElementsCount() const { return static_cast<int32_t>(m_assetIdReferences.size()); }

    const std::vector<AssetIdRef>& AssetIdReferences() const { return m_assetIdReferences; }
    void SetAssetIdReferences(std::vector<AssetIdRef> assetIdReferences);

private:
    std::vector<AssetIdRef> m_assetIdReferences;
};

}  // namespace GRVN::Utils
