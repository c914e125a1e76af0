// Questions answered by a short-lived child process (how the OpenGL driver is named before the
// window opens).
#include "platform/child_answer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

using pm::os::ChildAnswer;

namespace {

// Whether our child `pid` has not ended yet; it is not reaped here.
bool stillRunning(pid_t pid) {
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return false;
  return info.si_pid == 0;
}

// Whether any process `pid` is alive (a zombie counts as gone); works for processes not ours.
bool alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

}  // namespace

TEST(ChildAnswer, AnswersAndStaysUntilEnded) {
  const std::string longAnswer(100000, 'x');  // more than a pipe holds at once
  struct Case {
    std::string said;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)"}, {""}, {longAnswer}};
  for (const Case& c : cases) {
    ChildAnswer asked([&] { return c.said; });
    ASSERT_GT(asked.pid(), 0);
    EXPECT_EQ(asked.answer(), c.said);
    EXPECT_EQ(asked.answer(), c.said) << "asked twice";
    // What the child holds open (its display connection) must not close before we say so.
    EXPECT_TRUE(stillRunning(asked.pid())) << "the child left as soon as it had answered";
    const pid_t pid = asked.pid();
    asked.end();
    errno = 0;
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "ended and waited for";
    EXPECT_EQ(errno, ECHILD);
  }
}

TEST(ChildAnswer, SilentChildCountsAsNoAnswer) {
  // A driver that hangs must not hang the game.
  ChildAnswer asked(
      [] {
        sleep(30);
        return std::string("too late");
      },
      100);
  EXPECT_EQ(asked.answer(), "");
  const pid_t pid = asked.pid();
  asked.end();
  EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
}

TEST(ChildAnswer, ChildLeavesWhenItsParentIsGone) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t parent = fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    // A parent that dies without ending its child: the child is held no longer.
    auto* asked = new ChildAnswer([] { return std::string("name"); });
    const bool answered = asked->answer() == "name";
    const pid_t pid = answered ? asked->pid() : -1;
    (void)!write(report[1], &pid, sizeof pid);
    _exit(0);
  }
  close(report[1]);
  pid_t orphan = -1;
  ASSERT_EQ(read(report[0], &orphan, sizeof orphan), static_cast<ssize_t>(sizeof orphan));
  close(report[0]);
  waitpid(parent, nullptr, 0);
  ASSERT_GT(orphan, 0);
  // Not a measure of speed: a child left waiting forever fails here instead of hanging.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (alive(orphan) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(alive(orphan));
}
