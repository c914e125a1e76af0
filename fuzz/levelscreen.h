#pragma once
// The level screen over a small stand-in data folder: placeholder pictures for every backdrop
// and chapter, so a level can be entered and played without the generated data set.

namespace pmfuzz {

// Writes the placeholder pictures into the sandbox's data folder (once per process).
void writeLevelPictures();

// Enters the level screen for the game in adventure, gametype and level (its level file must be
// in the data folder) and runs up to `frames` frames of the real frame loop with no input,
// stopping as soon as the screen starts to fade out: the next screen is not this run's concern.
// Call inside an InDataFolder.
void playLevel(int frames);

}  // namespace pmfuzz
