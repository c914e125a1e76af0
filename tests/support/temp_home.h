#pragma once
#include <string>

namespace pmtest {

// Points HOME and XDG_DATA_HOME at a fresh temporary folder of this process, so no test ever
// touches the real user's files. Called once by the test main; the folder is removed at exit.
// A death test of the "threadsafe" style runs the test program again, and that child ends with
// _exit: given `deathTestChild`, it works in a fresh folder inside its parent's, which the parent
// removes.
void useTemporaryHome(bool deathTestChild = false);

// That folder: <temporary directory>/pellomira-test-<pid>-<random> (in a death test's child run
// again: <its parent's>/death-test-<pid>).
std::string temporaryHome();

// A new, empty folder below the process's temporary folder; removed when the process ends.
std::string makeTempDir(const std::string& name);

// Where generated data (dataEN/, icon.ico) lives for tests.
std::string dataRoot();

// Where tests write screenshots and other files for people to look at.
std::string outputDir();

}  // namespace pmtest
