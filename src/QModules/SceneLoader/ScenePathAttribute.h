#pragma once

namespace QModules::SceneLoader {

// How the editor offers and stores a scene-name field: as a full project path or a bare name,
// from the build's scene list or from every scene, and only the enabled ones. The editor reads
// it; it changes nothing at run time.
struct ScenePathAttribute {
    bool FullProjectPath = true;
    bool FromBuildSettings = true;
    bool OnlyEnabled = true;
    bool OnlyName = true;
};

}  // namespace QModules::SceneLoader
