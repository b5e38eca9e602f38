/*
 * Keeps one generator outside the templates, so Shuffle shares it across element types.
 */
#include "Utils/Extensions/ListExtensions.h"

namespace GRVN::Utils {

std::mt19937& ListExtensions::Rnd() {
    static std::mt19937 m_rnd{std::random_device{}()};
    return m_rnd;
}

}  // namespace GRVN::Utils
