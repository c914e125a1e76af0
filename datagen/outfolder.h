#pragma once
// Where a run of the generator may write. OUTDIR ends up holding dataEN/ and icon.ico; the run
// writes them into a fresh folder of its own inside OUTDIR and moves them into place only once
// they are complete, so nothing is ever written through a link that someone left at those names.
#include <string>

namespace dg {

// Why datagen will not write into `out` at all (the root folder, the home folder, or /dev, /proc,
// /sys or a folder inside them), or "".
std::string forbiddenOutput(const std::string& out);

// Makes `out` ready for a run and a new, empty working folder inside it (`work`), which the run
// holds locked until it finishes or abandons it (or its process ends). Working folders that no
// live run holds are what stopped runs left; they are removed. Refuses, touching nothing, when
// `out` holds a dataEN, icon.ico or marker that no run of ours made, or one that is a link.
// Returns "" or the reason.
std::string beginOutput(const std::string& out, std::string& work);

// Replaces what an earlier run left in `out` by the dataEN and icon.ico in `work`, and removes
// `work`; two runs never do this at once. Returns "" or the reason.
std::string finishOutput(const std::string& out, const std::string& work);

// Removes the working folder of a run that failed.
void abandonOutput(const std::string& work);

}  // namespace dg
