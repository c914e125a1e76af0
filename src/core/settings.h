#pragma once
// The settings file: six integer lines in the user data folder. The values it holds live with
// their owners: fullscreen and sprache (pellomira.h), musiklautsoll and soundlaut (the sound
// module), aktplayer (playerstuff.h); aktmenubg is kept here.

namespace pm {

inline constexpr const char* settingsname = "settings.txt";  // in the user data folder

extern int aktmenubg;  // menu background number; kept and written back, nothing else uses it

// Reads settings.txt into the six globals; a missing, short or garbled file gives defaults.
int loadsettings();
// how = 1 first sets the six defaults; then writes settings.txt.
int savesettings(int how);

}  // namespace pm
