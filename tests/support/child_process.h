#pragma once
// Programs run as child processes by the tests, and a private X server for those that need a
// real display.
#include <sys/types.h>

#include <string>
#include <vector>

namespace pmtest {

struct Child {
  pid_t pid = -1;
  int out = -1;  // what it writes (see spawn)
};

enum class Output { stdoutOnly, stdoutAndStderr };
// Starts argv[0] with this process's environment, each "NAME=value" of `env` put in place of
// NAME's own value; `ignoredSignal` (when not 0) ignored from the start, as nohup leaves SIGHUP.
// Its stderr stays the test's own unless it is asked for.
Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            Output output = Output::stdoutOnly, int ignoredSignal = 0);

// Reads what the child says until it has said `text` (true) or `seconds` have passed or it has
// closed its output (false). Everything read is added to `said`.
bool waitToSay(const Child& c, const std::string& text, double seconds, std::string& said);

struct Ending {
  bool ended = false;
  int status = 0;  // as waitpid gives it
  long ms = 0;
};
// Waits at most `limitMs` for the child to end; a child still running then is killed.
Ending waitEnd(Child& c, long limitMs);

// Whether process `pid` is alive (a zombie counts as gone); for any process, ours or not.
bool alive(pid_t pid);
// The living processes whose parent is `pid`.
std::vector<pid_t> childrenOf(pid_t pid);

// Whether another process could take the flock on `path` now (nobody holds it).
bool lockIsFree(const std::string& path);

// Makes this process (a child that a test forked) user `uid` with group `uid` and no other
// groups; false when that is not allowed.
bool becomeUser(uid_t uid);
// Whether user `uid` could pass through every folder down to `path`, asked of a child process
// that becomes that user: a private temporary directory (TMPDIR of mode 0700) keeps others out.
bool reachableBy(uid_t uid, const std::string& path);

// A private X server (Xvfb) on a display number no one else uses, ended with the object; its
// screen is `size` ("WxH") large. running() is false when Xvfb is not installed or would not start.
class PrivateXServer {
 public:
  explicit PrivateXServer(const std::string& size = "1024x768");
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  bool running() const { return pid_ > 0; }
  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }
  // Ends the server as a crash or a logout would end it for its clients: at once.
  void stop();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace pmtest
