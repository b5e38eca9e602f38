#pragma once

// All generated constants of namespace k.
#include "Auto-generated/Layers.h"
#include "Auto-generated/Resources.h"
#include "Auto-generated/Scenes.h"
#include "Auto-generated/SortingLayers.h"
#include "Auto-generated/Tags.h"
