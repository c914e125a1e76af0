#pragma once
// A question answered by a short-lived child process: for a question whose cost should not stay
// with this process (an OpenGL driver started only to read its name keeps tens of megabytes).
//
// The child answers through a pipe and then stays until end(), so that whatever it holds open
// (a display connection) closes only when we say. A child whose parent is gone leaves by itself.
// POSIX only.
#include <sys/types.h>

#include <functional>
#include <string>

namespace pm::os {

class ChildAnswer {
 public:
  // Forks a child that runs `question` and writes what it returns. The child must not touch
  // anything of ours that lives on after it (it leaves with _exit, nothing is flushed).
  explicit ChildAnswer(const std::function<std::string()>& question, int timeoutMs = 5000);
  ~ChildAnswer();
  ChildAnswer(const ChildAnswer&) = delete;
  ChildAnswer& operator=(const ChildAnswer&) = delete;

  // The child's answer, waited for up to the timeout; "" when it could not start, failed or
  // took too long. The child keeps running.
  std::string answer();
  // Ends the child and waits for it. Also done by the destructor.
  void end();

  pid_t pid() const { return child; }

 private:
  pid_t child = -1;
  int answerFd = -1;  // read end of the answer
  int holdFd = -1;    // write end of the pipe the child waits on
  int timeoutMs;
  bool answered = false;
  std::string text;
};

}  // namespace pm::os
