/*
 * Instantiates APoolFactory for SceneObjectPool once, matching the header's extern template.
 */
#include "Utils/Pools/APoolFactory.h"

namespace GRVN::Utils::Pools {

template class APoolFactory<SceneObjectPool>;

}  // namespace GRVN::Utils::Pools
