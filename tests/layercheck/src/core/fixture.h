#pragma once
// A core header that reaches up into the front end: the layer check must name it.
#include "core/other.h"
#include "frontend/screen.h"
#include "platform/gfx.h"
