/*
 * Starts the program by running gamemain and returning its exit code.
 */
#include "core/pellomira.h"

int main() { return pm::gamemain(); }
