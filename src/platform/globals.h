#pragma once
// Start-up values of every global. Each module that owns globals registers a function that puts
// them back to their start-up values; resetglobals() runs them all. Start-up calls it once
// ("create the global tables"), and every test starts from it. The registry sits in the
// platform layer, whose modules register resets too, so that layer needs nothing of the game.

namespace pm {

using ResetFn = void (*)();

// Registers a module's reset function; returns true so it can initialise a static.
bool registerReset(ResetFn fn);
void resetglobals();

}  // namespace pm

// Use at namespace scope in a module's .cpp: PM_REGISTER_RESET(resetFonter);
#define PM_REGISTER_RESET(fn) \
  [[maybe_unused]] static const bool pm_reset_registered_##fn = ::pm::registerReset(&fn)
