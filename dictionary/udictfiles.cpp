// Loading and saving a dictionary: plain word lists, packed dictionary files
// and expanded lists.
//
// A plain file is taken whole: letters are lower-cased, every maximal run of
// 'a'..'z' before the first 0x1A byte is a word, and the words are sorted and
// packed. That is the result of cutting each line with CutWord, but in one
// pass: an LF-only file is a single line, which CutWord would cut in
// quadratic time.
#include <algorithm>
#include <array>
#include <cstring>

#include "fileio.h"
#include "udict.h"

namespace {

constexpr char EndOfText = 0x1A;
// How many words the plain reader gathers before it sorts them and drops
// repeats, so that a file repeating a few words stays small in memory.
constexpr std::size_t CompactEvery = std::size_t{1} << 22;

// Maps A..Z and a..z to the lower-case letter, and every other byte to 0.
constexpr std::array<char, 256> MakeLetterTable() {
  std::array<char, 256> Table{};
  for (int c = 'a'; c <= 'z'; ++c) {
    Table[static_cast<std::size_t>(c)] = static_cast<char>(c);
    Table[static_cast<std::size_t>(c - 'a' + 'A')] = static_cast<char>(c);
  }
  return Table;
}
constexpr std::array<char, 256> LetterOf = MakeLetterTable();

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

std::size_t SharedPrefix(std::string_view A, std::string_view B) {
  const std::size_t Limit = std::min({A.size(), B.size(), std::size_t{15}});
  std::size_t n = 0;
  while (n < Limit && A[n] == B[n]) ++n;
  return n;
}

void SortDistinct(std::vector<std::string_view>& Found) {
  std::sort(Found.begin(), Found.end());
  Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
}

// The lower-cased runs of letters of Bytes, before the first 0x1A, in place.
std::vector<std::string_view> ScanWords(std::string& Bytes) {
  const std::size_t End = std::min(Bytes.find(EndOfText), Bytes.size());
  char* Text = Bytes.data();
  std::vector<std::string_view> Found;
  std::size_t Limit = CompactEvery;
  std::size_t i = 0;
  while (i < End) {
    if (!LetterOf[static_cast<unsigned char>(Text[i])]) {
      ++i;
      continue;
    }
    const std::size_t Start = i;
    char Letter;
    while (i < End && (Letter = LetterOf[static_cast<unsigned char>(Text[i])]) != 0) {
      Text[i] = Letter;
      ++i;
    }
    Found.emplace_back(Text + Start, i - Start);
    if (Found.size() >= Limit) {
      SortDistinct(Found);
      Limit = std::max(Limit, 2 * Found.size());
    }
  }
  SortDistinct(Found);
  return Found;
}

std::size_t LineEndBytes(std::string_view Bytes) {
  return static_cast<std::size_t>(std::count(Bytes.begin(), Bytes.end(), '\r') +
                                  std::count(Bytes.begin(), Bytes.end(), '\n'));
}

// Delphi-style extension test: the part from the last dot of the file's name.
bool IsExpandedName(const std::string& FileName) {
  const auto Slash = FileName.rfind('/');
  const auto Dot = FileName.rfind('.');
  if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return false;
  std::string Ext = FileName.substr(Dot);
  for (char& c : Ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return Ext == ".ext";
}

}  // namespace

void TDic::LeaveEmpty() {
  Words.clear();
  BuildIndex();
}

void TDic::LoadDic(const std::string& FileName_) {
  if (Loaded && Modified && QuerySave() == TAnswer::Cancel) return;
  Words.clear();
  std::string Name = FileName_;
  if (Name.empty() && UI) Name = UI->ChooseFile();
  if (!FileExists(Name)) {
    LeaveEmpty();
    Message("Dictionary file " + Name + " not found");
    return;
  }
  std::string Bytes;
  try {
    Bytes = ReadWholeFile(Name);
  } catch (...) {
    LeaveEmpty();
    throw;
  }
  if (!Bytes.empty() && static_cast<unsigned char>(Bytes[0]) >= 0x80) {
    if (!LoadPacked(Bytes, Name)) return;
  } else {
    LoadPlain(Bytes);
  }
  BuildIndex();
  Loaded = true;
  Modified = false;
  FileName = Name;
}

// Takes the file's lines as entries, checking each one; a damaged file is
// refused whole and leaves the dictionary empty.
bool TDic::LoadPacked(std::string_view Bytes, const std::string& Name) {
  Bytes = Bytes.substr(0, std::min(Bytes.find(EndOfText), Bytes.size()));
  Words.reserve(Bytes.size() - LineEndBytes(Bytes), 0);
  std::string Prev;
  const char* p = Bytes.data();
  const char* const End = p + Bytes.size();
  for (std::size_t Line = 1; p < End; ++Line) {
    const auto Head = static_cast<unsigned char>(*p);
    const char* q = p + 1;
    while (q < End && IsLowerLetter(*q)) ++q;
    const bool AtLineEnd = q == End || *q == '\r' || *q == '\n';
    const std::size_t Shared = Head & 0x0F;
    const std::string_view Rest(p + 1, static_cast<std::size_t>(q - p - 1));
    const bool Good = Head >= 0x80 && AtLineEnd && Shared <= Prev.size() &&
                      Shared + Rest.size() > 0 &&
                      Rest > std::string_view(Prev).substr(Shared);  // strictly after Prev
    if (!Good) {
      LeaveEmpty();
      Message("Dictionary file " + Name + " is damaged at line " + std::to_string(Line));
      return false;
    }
    Words.Append(Head, Rest);
    Prev.resize(Shared);
    Prev.append(Rest);
    if (q < End) q += (*q == '\r' && q + 1 < End && q[1] == '\n') ? 2 : 1;
    p = q;
  }
  Words.shrink_to_fit();
  return true;
}

void TDic::LoadPlain(std::string& Bytes) {
  const std::vector<std::string_view> Found = ScanWords(Bytes);
  std::size_t Total = 0;
  std::string_view Prev;
  for (std::string_view Word : Found) {
    Total += 1 + Word.size() - SharedPrefix(Prev, Word);
    Prev = Word;
  }
  Words.reserve(Total, Found.size());
  Prev = {};
  for (std::string_view Word : Found) {
    const std::size_t Shared = SharedPrefix(Prev, Word);
    Words.Append(static_cast<unsigned char>(0x80 | Shared), Word.substr(Shared));
    Prev = Word;
  }
}

void TDic::SaveDic(const std::string& Name) {
  if (FileExists(Name) && !Confirm("Overwrite " + Name + "?")) return;
  std::string Out;
  if (IsExpandedName(Name)) {
    if (IndexDirty) BuildIndex();
    // A bound of 255 admits longer words too, so every word is written.
    SetRange('a', 1, 'z', static_cast<std::uint8_t>(std::min(MaxWordLen, 255)));
    std::string Word;
    bool Flag40, Flag20, Flag10;
    while (NextWord(Word, Flag40, Flag20, Flag10)) {
      Out += Word;
      Out += "\r\n";
    }
  } else {
    Out.reserve(Words.Bytes().size() + 2 * Words.size());
    std::size_t Offset = 0;
    for (std::size_t i = 0; i < Words.size(); ++i) {
      const std::string_view Entry = Words.EntryAt(Offset);
      Offset += Entry.size();
      Out += Entry;
      Out += "\r\n";
    }
  }
  ReplaceFile(Name, Out);
  Modified = false;
}

TAnswer TDic::QuerySave() {
  const TAnswer Answer = AskSave("Save " + FileName + "?");
  if (Answer == TAnswer::Yes) SaveDic(FileName);
  return Answer;
}
