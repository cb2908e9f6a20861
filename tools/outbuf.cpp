// SPDX-License-Identifier: GPL-3.0-or-later
#include "outbuf.h"

#include <unistd.h>

#include <cerrno>

TFdOutBuf::TFdOutBuf(int Fd) : Fd(Fd) { setp(Buffer.data(), Buffer.data() + Buffer.size()); }

bool TFdOutBuf::Drain() {
  const char* Next = pbase();
  const char* const End = pptr();
  while (ErrorNumber == 0 && Next < End) {
    const ssize_t Written = ::write(Fd, Next, static_cast<std::size_t>(End - Next));
    if (Written > 0)
      Next += Written;
    else if (Written == 0)
      ErrorNumber = EIO;  // no progress and no reason: do not spin
    else if (errno != EINTR)
      ErrorNumber = errno;
  }
  setp(Buffer.data(), Buffer.data() + Buffer.size());
  return ErrorNumber == 0;
}

TFdOutBuf::int_type TFdOutBuf::overflow(int_type Ch) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(Ch, traits_type::eof())) return traits_type::not_eof(Ch);
  *pptr() = traits_type::to_char_type(Ch);
  pbump(1);
  return Ch;
}

int TFdOutBuf::sync() { return Drain() ? 0 : -1; }
