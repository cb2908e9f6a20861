// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerlist.h"

#include <algorithm>
#include <unordered_set>

#include "asciicase.h"
#include "packedload.h"
#include "wordrules.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t EndOfText = 0x1A;

// The length of the well-formed UTF-8 sequence at P (Size bytes left), its
// code point in Cp; 0 when none starts there.
std::size_t DecodeUtf8(const unsigned char* P, std::size_t Size, char32_t& Cp) {
  const unsigned char B = P[0];
  if (B < 0x80) {
    Cp = B;
    return 1;
  }
  std::size_t Length;
  unsigned char Low = 0x80, High = 0xBF;  // the second byte's range
  if (B >= 0xC2 && B <= 0xDF) {
    Length = 2;
  } else if (B >= 0xE0 && B <= 0xEF) {
    Length = 3;
    if (B == 0xE0) Low = 0xA0;
    if (B == 0xED) High = 0x9F;  // no surrogates
  } else if (B >= 0xF0 && B <= 0xF4) {
    Length = 4;
    if (B == 0xF0) Low = 0x90;
    if (B == 0xF4) High = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (Size < Length || P[1] < Low || P[1] > High) return 0;
  char32_t Value = B & (0x7F >> Length);
  for (std::size_t i = 1; i < Length; ++i) {
    if (i > 1 && (P[i] & 0xC0) != 0x80) return 0;
    Value = Value << 6 | (P[i] & 0x3F);
  }
  Cp = Value;
  return Length;
}

bool IsUtf8(std::string_view Bytes) {
  const auto* P = reinterpret_cast<const unsigned char*>(Bytes.data());
  std::size_t At = 0;
  char32_t Cp;
  while (At < Bytes.size()) {
    const std::size_t Length = DecodeUtf8(P + At, Bytes.size() - At, Cp);
    if (Length == 0) return false;
    At += Length;
  }
  return true;
}

// Windows-1252 for the bytes 0x80 to 0x9F, where Latin-1 has control
// characters; 0 where it has nothing either.
constexpr char32_t Windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The first lines of a packed dictionary read as its entries: a first
// entry of letters, and the one after it, if any.
bool LooksPacked(std::string_view Bytes) {
  if (Bytes.size() < 2 || static_cast<unsigned char>(Bytes[0]) < 0x80) return false;
  std::size_t End = 0;
  for (int Line = 0; Line < 2 && End < Bytes.size(); ++Line) {
    End = std::min(Bytes.find_first_of("\r\n", End), Bytes.size());
    if (End < Bytes.size() && Bytes[End] == '\r') ++End;
    if (End < Bytes.size() && Bytes[End] == '\n') ++End;
  }
  std::string Entries;
  return ReadPackedEntries(Bytes.substr(0, End), Entries) == 0;
}

// Reads the code points of a text list one by one.
class TDecoder {
 public:
  TDecoder(std::string_view Bytes, TListEncoding Encoding)
      : P(reinterpret_cast<const unsigned char*>(Bytes.data())),
        Size(Bytes.size()),
        Encoding(Encoding) {
    if (Encoding == TListEncoding::Utf8Marked) At = 3;
    if (Encoding == TListEncoding::Utf16LE || Encoding == TListEncoding::Utf16BE) At = 2;
  }

  // False at the end of the text.
  bool Next(char32_t& Cp) {
    if (At >= Size) return false;
    switch (Encoding) {
      case TListEncoding::Utf16LE:
      case TListEncoding::Utf16BE:
        Cp = NextUtf16();
        break;
      case TListEncoding::Latin1:
        if (const std::size_t Length = DecodeUtf8(P + At, Size - At, Cp); Length > 1) {
          At += Length;
        } else {
          const unsigned char B = P[At++];
          Cp = B >= 0x80 && B < 0xA0 ? Windows1252[B - 0x80] : B;
          if (Cp == 0) Cp = Replacement;
        }
        break;
      default:
        if (const std::size_t Length = DecodeUtf8(P + At, Size - At, Cp); Length > 0) {
          At += Length;
        } else {
          Cp = Replacement;
          ++At;
        }
    }
    if (Cp == EndOfText) At = Size;
    return Cp != EndOfText;
  }

 private:
  char32_t Unit() {
    if (Size - At < 2) {
      At = Size;
      return Replacement;
    }
    const char32_t First = P[At], Second = P[At + 1];
    At += 2;
    return Encoding == TListEncoding::Utf16LE ? First | Second << 8 : First << 8 | Second;
  }
  char32_t NextUtf16() {
    const char32_t High = Unit();
    if (High < 0xD800 || High > 0xDFFF) return High;
    if (High > 0xDBFF || Size - At < 2) return Replacement;
    const std::size_t Back = At;
    const char32_t Low = Unit();
    if (Low < 0xDC00 || Low > 0xDFFF) {
      At = Back;  // the unit after a lone surrogate is read for itself
      return Replacement;
    }
    return 0x10000 + ((High - 0xD800) << 10) + (Low - 0xDC00);
  }

  const unsigned char* P;
  std::size_t Size;
  TListEncoding Encoding;
  std::size_t At = 0;
};

enum class TKind { Separator, Joiner, Ignored, Digit, Control, Mark, Letter };

bool InRange(char32_t Cp, char32_t First, char32_t Last) { return Cp >= First && Cp <= Last; }

bool IsMark(char32_t Cp) {
  return InRange(Cp, 0x0300, 0x036F) || InRange(Cp, 0x1AB0, 0x1AFF) ||
         InRange(Cp, 0x1DC0, 0x1DFF) || InRange(Cp, 0x20D0, 0x20FF) || InRange(Cp, 0xFE20, 0xFE2F);
}

// What a code point is to a run of letters. Blanks, punctuation and symbols
// separate words; everything else above U+007F is taken as a letter of some
// script, which at worst makes a word unplayable, never cuts it in two.
TKind Classify(char32_t Cp) {
  if (Cp < 0x80) {
    if ((Cp >= 'a' && Cp <= 'z') || (Cp >= 'A' && Cp <= 'Z')) return TKind::Letter;
    if (Cp >= '0' && Cp <= '9') return TKind::Digit;
    if (Cp == '\'' || Cp == '-') return TKind::Joiner;
    if (Cp == 0x7F || (Cp < 0x20 && !InRange(Cp, 0x09, 0x0D))) return TKind::Control;
    return TKind::Separator;
  }
  if (InRange(Cp, 0x80, 0x9F) && Cp != 0x85) return TKind::Control;
  if (Cp == 0x2019 || Cp == 0x02BC || Cp == 0x2010 || Cp == 0x2011) return TKind::Joiner;
  if (Cp == 0x00AD) return TKind::Ignored;  // a soft hyphen only says where a line may break
  if (Cp == 0x00B5) return TKind::Letter;   // the micro sign, a Greek letter
  if (IsMark(Cp)) return TKind::Mark;
  if (InRange(Cp, 0xFF10, 0xFF19)) return TKind::Digit;
  static constexpr char32_t Separators[][2] = {
      {0x0085, 0x0085},  {0x00A0, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x02C6, 0x02C6},
      {0x02DC, 0x02DC},  {0x1680, 0x1680}, {0x2000, 0x206F}, {0x20A0, 0x20CF}, {0x2100, 0x2BFF},
      {0x3000, 0x303F},  {0xFE10, 0xFE1F}, {0xFE30, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF01, 0xFF0F},
      {0xFF1A, 0xFF20},  {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFF9, 0xFFFC}, {0x1F000, 0x1FAFF},
      {0xE0000, 0xE007F}};
  for (const auto& Range : Separators)
    if (InRange(Cp, Range[0], Range[1])) return TKind::Separator;
  return TKind::Letter;
}

void AppendUtf8(std::string& Text, char32_t Cp) {
  if (Cp < 0x80) {
    Text += static_cast<char>(Cp);
  } else if (Cp < 0x800) {
    Text += static_cast<char>(0xC0 | Cp >> 6);
    Text += static_cast<char>(0x80 | (Cp & 0x3F));
  } else if (Cp < 0x10000) {
    Text += static_cast<char>(0xE0 | Cp >> 12);
    Text += static_cast<char>(0x80 | (Cp >> 6 & 0x3F));
    Text += static_cast<char>(0x80 | (Cp & 0x3F));
  } else {
    Text += static_cast<char>(0xF0 | Cp >> 18);
    Text += static_cast<char>(0x80 | (Cp >> 12 & 0x3F));
    Text += static_cast<char>(0x80 | (Cp >> 6 & 0x3F));
    Text += static_cast<char>(0x80 | (Cp & 0x3F));
  }
}

// Gathers the code points of one run and judges it at its end.
class TRunReader {
 public:
  TRunReader(const TLetterFold& Fold, const std::function<void(const TListRun&)>& Found)
      : Fold(Fold), Found(Found) {}

  void Feed(char32_t Cp) {
    const TKind Kind = Classify(Cp);
    if (Pending) {
      // An apostrophe or hyphen joins only when a letter follows it.
      if (Kind == TKind::Letter) {
        Run += Pending;
        Joined = true;
      } else {
        End();
      }
      Pending = 0;
    }
    switch (Kind) {
      case TKind::Separator:
        End();
        break;
      case TKind::Joiner:
        if (!Run.empty() && LastIsLetter)
          Pending = Cp;
        else
          End();
        break;
      case TKind::Ignored:
        break;
      case TKind::Digit:
        Digits = true;
        Run += Cp;
        break;
      case TKind::Control:
        Controls = true;
        Run += Replacement;
        break;
      case TKind::Mark:
        Run += Cp;
        break;
      case TKind::Letter:
        Letters = true;
        Run += Cp;
        break;
    }
    LastIsLetter = Kind == TKind::Letter || Kind == TKind::Mark;
  }

  void End() {
    Pending = 0;
    if (!Run.empty() && (Letters || Controls)) Judge();
    Run.clear();
    Joined = Digits = Controls = Letters = LastIsLetter = false;
  }

 private:
  void Judge() {
    TListRun Out;
    for (const char32_t Cp : Run) AppendUtf8(Out.Written, Cp);
    if (Joined || Digits || Controls) {
      Out.Fault = TListRun::TFault::NotAWord;
    } else {
      // Marks typed apart join the letter before them first, so that a
      // language's own spelling of the letter applies to them too.
      std::u32string Composed;
      for (const char32_t Cp : Run) {
        const char32_t Joint =
            IsMark(Cp) && !Composed.empty() ? ComposeLetter(Composed.back(), Cp) : 0;
        if (Joint)
          Composed.back() = Joint;
        else
          Composed += Cp;
      }
      bool AfterSpelled = false;
      for (const char32_t Cp : Composed) {
        // A mark no letter takes in is dropped after a letter that plays,
        // as a crossword drops every accent.
        if (IsMark(Cp) && AfterSpelled) continue;
        const std::string_view Spelling = IsMark(Cp) ? std::string_view() : Fold.Spell(Cp);
        if (Spelling.empty()) {
          Out.Fault = TListRun::TFault::Unplayable;
          Out.Letters.clear();
          break;
        }
        Out.Letters += Spelling;
        AfterSpelled = true;
      }
    }
    Found(Out);
  }

  const TLetterFold& Fold;
  const std::function<void(const TListRun&)>& Found;
  std::u32string Run;
  char32_t Pending = 0;
  bool Joined = false, Digits = false, Controls = false, Letters = false, LastIsLetter = false;
};

}  // namespace

TListEncoding ListEncoding(std::string_view Bytes) {
  if (Bytes.starts_with("\xEF\xBB\xBF")) return TListEncoding::Utf8Marked;
  if (Bytes.starts_with("\xFF\xFE")) return TListEncoding::Utf16LE;
  if (Bytes.starts_with("\xFE\xFF")) return TListEncoding::Utf16BE;
  if (IsUtf8(Bytes.substr(0, Bytes.find('\x1A')))) return TListEncoding::Utf8;
  if (LooksPacked(Bytes)) return TListEncoding::Packed;
  return TListEncoding::Latin1;
}

void ForEachListRun(std::string_view Bytes, TListEncoding Encoding, const TLetterFold& Fold,
                    const std::function<void(const TListRun&)>& Found) {
  TDecoder Decoder(Bytes, Encoding);
  TRunReader Reader(Fold, Found);
  for (char32_t Cp; Decoder.Next(Cp);) Reader.Feed(Cp);
  Reader.End();
}

TPlayerWords ReadPlayerWords(std::string_view Bytes, const TLetterFold& Fold) {
  TPlayerWords Result;
  Result.Encoding = ListEncoding(Bytes);
  if (Result.Encoding == TListEncoding::Packed) return Result;
  std::unordered_set<std::string> SkippedOnce;
  ForEachListRun(Bytes, Result.Encoding, Fold, [&](const TListRun& Run) {
    TSkipReason Reason;
    if (Run.Fault == TListRun::TFault::NotAWord) {
      Reason = TSkipReason::NotAWord;
    } else if (Run.Fault == TListRun::TFault::Unplayable) {
      Reason = TSkipReason::Unplayable;
    } else if (Run.Letters.size() < ShortestGameWord) {
      Reason = TSkipReason::TooShort;
    } else if (Run.Letters.size() > LongestGameWord) {
      Reason = TSkipReason::TooLong;
    } else {
      Result.Words.push_back(ToLowerAscii(Run.Letters));
      return;
    }
    if (SkippedOnce.insert(Run.Written).second) Result.Skipped.push_back({Run.Written, Reason});
  });
  std::sort(Result.Words.begin(), Result.Words.end());
  Result.Words.erase(std::unique(Result.Words.begin(), Result.Words.end()), Result.Words.end());
  return Result;
}
