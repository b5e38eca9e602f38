#include "Utils/Buttons/ButtonExposed.h"

namespace GRVN::Utils {

bool ButtonExposed::isPressed() const { return IsActiveAndEnabled() && Interactable() && IsHeld(); }

}  // namespace GRVN::Utils
