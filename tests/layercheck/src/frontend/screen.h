#pragma once
// Includes downward only: the layer check must not name it.
#include "core/fixture.h"
