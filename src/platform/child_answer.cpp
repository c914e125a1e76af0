#include "platform/child_answer.h"

#ifdef __unix__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace pm::os {

namespace {

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

[[noreturn]] void runChild(const std::function<std::string()>& question, int answerOut, int holdIn) {
  const std::string text = question();
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(answerOut, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(answerOut);  // the parent sees the end of the answer while we are still here
  char c;
  while (::read(holdIn, &c, 1) > 0) {
  }  // until the parent ends us or is gone itself
  _exit(0);  // nothing of the parent's is cleaned up or flushed here
}

}  // namespace

ChildAnswer::ChildAnswer(const std::function<std::string()>& question, int timeout)
    : timeoutMs(timeout) {
  int answerPipe[2], holdPipe[2];
  if (::pipe2(answerPipe, O_CLOEXEC) != 0) return;
  if (::pipe2(holdPipe, O_CLOEXEC) != 0) {
    ::close(answerPipe[0]);
    ::close(answerPipe[1]);
    return;
  }
  child = ::fork();
  if (child == 0) {
    ::close(answerPipe[0]);
    ::close(holdPipe[1]);
    runChild(question, answerPipe[1], holdPipe[0]);
  }
  ::close(answerPipe[1]);
  ::close(holdPipe[0]);
  answerFd = answerPipe[0];
  holdFd = holdPipe[1];
  if (child < 0) {
    closeFd(answerFd);
    closeFd(holdFd);
  }
}

ChildAnswer::~ChildAnswer() { end(); }

std::string ChildAnswer::answer() {
  if (answered) return text;
  answered = true;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string got;
  bool complete = false;
  char buf[256];
  while (answerFd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd wait{answerFd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    const ssize_t n = ::read(answerFd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      complete = n == 0;
      break;
    }
    got.append(buf, static_cast<size_t>(n));
  }
  closeFd(answerFd);
  // A driver that hangs must not hang the game: a late or cut-off answer counts as none.
  if (complete) text = got;
  return text;
}

void ChildAnswer::end() {
  closeFd(answerFd);
  closeFd(holdFd);
  if (child > 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  child = -1;
}

}  // namespace pm::os
#endif
