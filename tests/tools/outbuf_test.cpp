// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's standard output: a write interrupted by a signal before it
// wrote anything is made again, so that every byte arrives and no error is
// kept; a write that fails for another reason is kept as the error.
#include "outbuf.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <thread>

namespace {

void Interrupt(int) {}

TEST(ToolOutput, AnInterruptedWriteIsMadeAgain) {
  // A handler without SA_RESTART: a blocked write returns EINTR.
  struct sigaction Action {
  }, Was{};
  Action.sa_handler = Interrupt;
  sigemptyset(&Action.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR1, &Action, &Was), 0);
  int Pipe[2];
  ASSERT_EQ(::pipe(Pipe), 0);

  std::string Bytes;
  for (int i = 0; Bytes.size() < (1u << 20); ++i) Bytes += "word" + std::to_string(i) + "\n";
  const pthread_t Writer = ::pthread_self();
  std::string Got;
  int Interrupts = 0;
  std::thread Reader([&] {
    // The pipe fills and the writer waits in write(); each signal cuts that
    // wait short before anything is written.
    for (; Interrupts < 3; ++Interrupts) {
      ::usleep(50000);
      ::pthread_kill(Writer, SIGUSR1);
    }
    char Buffer[65536];
    for (ssize_t n; (n = ::read(Pipe[0], Buffer, sizeof Buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      Got.append(Buffer, static_cast<std::size_t>(n));
    }
  });
  int Error = 0;
  {
    TFdOutBuf Buffer(Pipe[1]);
    std::ostream Out(&Buffer);
    Out << Bytes;
    Out.flush();
    Error = Buffer.Error();
  }
  ::close(Pipe[1]);
  Reader.join();
  ::close(Pipe[0]);
  ::sigaction(SIGUSR1, &Was, nullptr);
  EXPECT_EQ(Interrupts, 3);
  EXPECT_EQ(Error, 0) << std::strerror(Error);
  EXPECT_EQ(Got.size(), Bytes.size());
  EXPECT_TRUE(Got == Bytes);
}

TEST(ToolOutput, AFailedWriteIsKept) {
  int Pipe[2];
  ASSERT_EQ(::pipe(Pipe), 0);
  ::close(Pipe[0]);
  struct sigaction Ignore {
  }, Was{};
  Ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGPIPE, &Ignore, &Was), 0);
  int Error = 0;
  {
    TFdOutBuf Buffer(Pipe[1]);
    std::ostream Out(&Buffer);
    Out << "words\n";
    Out.flush();
    Error = Buffer.Error();
  }
  ::close(Pipe[1]);
  ::sigaction(SIGPIPE, &Was, nullptr);
  EXPECT_EQ(Error, EPIPE);
}

}  // namespace
