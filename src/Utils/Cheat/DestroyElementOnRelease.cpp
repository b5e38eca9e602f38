/*
 * Removes the owning object on waking, unless GRVN_DEVELOPMENT_BUILD is defined, which leaves
 * Awake empty.
 */
#include "Utils/Cheat/DestroyElementOnRelease.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GRVN::Utils::Cheat {

void DestroyElementOnRelease::Awake() {
#ifndef GRVN_DEVELOPMENT_BUILD
    GetScene().Manager().Destroy(GetGameObject());
#endif
}

}  // namespace GRVN::Utils::Cheat
