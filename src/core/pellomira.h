#pragma once
// The program's top level: start-up, display, frame loop.

namespace pm {

// Runs the whole program; returns the process exit code.
int gamemain();

}  // namespace pm
