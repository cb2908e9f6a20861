// SPDX-License-Identifier: GPL-3.0-or-later
// Case changes of the letters A..Z only. The dictionary holds 'a'..'z' and the
// game plays 'A'..'Z'; every other byte, a letter of another script included,
// passes through unchanged whatever the locale.
#pragma once

#include <string>

// A letter a to z in either case: the only letters a word holds. Takes any
// character code, so that a key typed is tested as it comes.
inline constexpr bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

inline char ToLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char ToUpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline void LowerAsciiInPlace(std::string& Text) {
  for (char& c : Text) c = ToLowerAscii(c);
}

inline std::string ToLowerAscii(std::string Text) {
  LowerAsciiInPlace(Text);
  return Text;
}

inline std::string ToUpperAscii(std::string Text) {
  for (char& c : Text) c = ToUpperAscii(c);
  return Text;
}
