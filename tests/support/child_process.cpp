/*
 * Starts helper processes for tests and watches them. spawn runs a program with a changed
 * environment and its output on a pipe; waitToSay reads that pipe until a text appears; waitEnd
 * reaps the child, killing it after a limit, and closes the pipe. The other helpers read process
 * state from /proc, probe file locks, test a path's reachability as another user, and keep a
 * private Xvfb running for the life of a PrivateXServer.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

extern char** environ;

namespace pmtest {

namespace {

using Clock = std::chrono::steady_clock;

// With no '=' the whole string is the name, since find returns npos.
std::string nameOf(const std::string& assignment) { return assignment.substr(0, assignment.find('=')); }

// The pid's parent and state from /proc/<pid>/stat; false when it is gone.
bool status(pid_t pid, pid_t& parent, char& state) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');  // the name may hold spaces and brackets
  if (close == std::string::npos || close + 2 >= line.size()) return false;
  // For "12 (a) b) S 7 ...", rfind finds the last ')', so the state is two characters after it and
  // the parent pid starts four after it.
  state = line[close + 2];
  parent = static_cast<pid_t>(std::atol(line.c_str() + close + 4));
  return true;
}

}  // namespace

Child spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, Output output,
            int ignoredSignal) {
  // Inherited variables whose name appears in env are dropped and env is appended, so "HOME=/x"
  // replaces the inherited HOME.
  std::vector<std::string> vars;
  for (char** e = environ; *e; ++e) {
    bool replaced = false;
    for (const std::string& v : env) replaced = replaced || nameOf(*e) == nameOf(v);
    if (!replaced) vars.push_back(*e);
  }
  vars.insert(vars.end(), env.begin(), env.end());
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);

  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  Child c;
  c.pid = fork();
  if (c.pid == 0) {
    // dup2 does not copy O_CLOEXEC, so descriptors 1 and 2 survive the exec while both pipe ends
    // close.
    dup2(out[1], 1);
    if (output == Output::stdoutAndStderr) dup2(out[1], 2);
    if (ignoredSignal != 0) signal(ignoredSignal, SIG_IGN);
    // execve does no PATH search: argv[0] must be a full path; 127 marks a failed exec.
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 once the child and its heirs exit, ending
  // waitToSay.
  close(out[1]);
  c.out = out[0];
  return c;
}

bool waitToSay(const Child& c, const std::string& text, double seconds, std::string& said) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  // Polling in 100 ms slices keeps the deadline checked; said keeps earlier output, so a text
  // split across reads is still found.
  while (said.find(text) == std::string::npos && Clock::now() < end) {
    pollfd p{c.out, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = read(c.out, buf, sizeof buf);
    if (n <= 0) break;
    said.append(buf, static_cast<size_t>(n));
  }
  return said.find(text) != std::string::npos;
}

Ending waitEnd(Child& c, long limitMs) {
  Ending e;
  const auto start = Clock::now();
  for (;;) {
    // Checks every 2 ms; past limitMs the child is killed and reaped, and ended stays false.
    const pid_t r = waitpid(c.pid, &e.status, WNOHANG);
    e.ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if (r == c.pid) {
      e.ended = true;
      break;
    }
    if (e.ms > limitMs) {
      kill(c.pid, SIGKILL);
      waitpid(c.pid, &e.status, 0);
      break;
    }
    usleep(2000);
  }
  if (c.out >= 0) close(c.out);
  c.out = -1;
  return e;
}

bool alive(pid_t pid) {
  pid_t parent = 0;
  char state = 0;
  // A zombie ('Z') or dead ('X') process still has a /proc entry but counts as gone.
  return status(pid, parent, state) && state != 'Z' && state != 'X';
}

std::vector<pid_t> childrenOf(pid_t pid) {
  std::vector<pid_t> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    // Only numeric entries in /proc are processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t p = static_cast<pid_t>(std::stol(name));
    pid_t parent = 0;
    char state = 0;
    if (status(p, parent, state) && parent == pid && state != 'Z') found.push_back(p);
  }
  return found;
}

bool lockIsFree(const std::string& path) {
  // A lock needs no write access: this sees the lock on a read-only file too.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  // Succeeds only when no one holds the lock; closing fd releases it again. A missing file gives
  // false.
  const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return free;
}

// Groups and gid go first: once the uid is dropped they can no longer be changed.
bool becomeUser(uid_t uid) { return setgroups(0, nullptr) == 0 && setgid(uid) == 0 && setuid(uid) == 0; }

bool reachableBy(uid_t uid, const std::string& path) {
  const pid_t child = fork();
  // Done in a forked child so the test process keeps its own identity.
  if (child == 0) _exit(becomeUser(uid) && access(path.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

PrivateXServer::PrivateXServer(const std::string& size) {
  const std::string screen = size + "x24";
  const char* xvfb = "/usr/bin/Xvfb";
  if (access(xvfb, X_OK) != 0) return;
  // Display numbers far above those people and other test runs use; Xvfb refuses one in use.
  const int first = 400 + static_cast<int>(getpid() % 400);
  for (int n = first; n < first + 40 && pid_ < 0; ++n) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return;
    const std::string display = ":" + std::to_string(n);
    const pid_t pid = fork();
    if (pid == 0) {
      const int devnull = open("/dev/null", O_RDWR);
      dup2(devnull, 1);
      dup2(devnull, 2);
      // Xvfb writes the display number on descriptor 3 once it takes clients.
      if (ready[1] == 3)
        fcntl(3, F_SETFD, 0);
      else
        dup2(ready[1], 3);
      execl(xvfb, xvfb, display.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-displayfd", "3",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string said;
    waitToSay(Child{pid, ready[0]}, "\n", 20, said);
    close(ready[0]);
    // Only the exact number and newline counts as ready; anything else, or silence for 20 s, kills
    // that server and tries the next number.
    if (said == std::to_string(n) + "\n") {
      pid_ = pid;
      display_ = display;
    } else if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
}

PrivateXServer::~PrivateXServer() { stop(); }

void PrivateXServer::stop() {
  if (pid_ <= 0) return;
  // SIGTERM: the server drops every client at once, and removes its socket and lock files.
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace pmtest
