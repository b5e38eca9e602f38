#pragma once

namespace GRVN::Utils {

// A settings asset whose contents tools can refresh and check; at run time the game only
// reads it.
class AUpdatableSettingsAsset {
public:
    virtual ~AUpdatableSettingsAsset() = default;

    virtual void UpdateList() = 0;
    virtual bool Check() = 0;
};

}  // namespace GRVN::Utils
