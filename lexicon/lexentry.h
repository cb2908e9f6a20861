// SPDX-License-Identifier: GPL-3.0-or-later
// One word of a vocabulary file as it was written, with its one-line hint
// (empty when the file gives none), before any spelling rule has seen it.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

struct TLexEntry {
  QString Text;
  QString Hint;
};

using TLexEntries = std::vector<TLexEntry>;

// What a reader read, or one line saying what is wrong with it (the subset
// of std::expected the readers need, which every compiler here has).
template <class T>
class TReadResult {
 public:
  TReadResult(T Read) : Read(std::move(Read)) {}
  static TReadResult Failure(QString Why) {
    TReadResult Result;
    Result.Why = std::move(Why);
    return Result;
  }
  explicit operator bool() const { return Read.has_value(); }
  const T& operator*() const { return *Read; }
  T& operator*() { return *Read; }
  const T* operator->() const { return &*Read; }
  T* operator->() { return &*Read; }
  const QString& error() const { return Why; }

 private:
  TReadResult() = default;
  std::optional<T> Read;
  QString Why;
};

// A vocabulary file's words.
using TLexRead = TReadResult<TLexEntries>;
