// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output for the tool, written straight to a file descriptor so that
// a failed write is noticed with its reason: the first failure's errno is
// kept, and what follows it is dropped.
#pragma once

#include <array>
#include <streambuf>

class TFdOutBuf : public std::streambuf {
 public:
  explicit TFdOutBuf(int Fd);
  TFdOutBuf(const TFdOutBuf&) = delete;
  TFdOutBuf& operator=(const TFdOutBuf&) = delete;

  // The errno of the first write that failed, or 0.
  int Error() const { return ErrorNumber; }

 protected:
  int_type overflow(int_type Ch) override;
  int sync() override;

 private:
  bool Drain();

  int Fd;
  int ErrorNumber = 0;
  std::array<char, 64 * 1024> Buffer;
};
