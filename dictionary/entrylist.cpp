#include "entrylist.h"

#include <cstring>
#include <stdexcept>

namespace {

bool IsHead(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// Length of the entry starting at p, scanning no further than end.
std::size_t EntryLength(const char* p, const char* end) {
  const char* q = p + 1;
  while (q < end && !IsHead(*q)) ++q;
  return static_cast<std::size_t>(q - p);
}

}  // namespace

std::string_view TEntryList::operator[](std::size_t i) const {
  return EntryAt(OffsetOf(i));
}

std::size_t TEntryList::OffsetOf(std::size_t i) const {
  if (i >= Count) return Data.size();
  std::size_t Offset = Checkpoints[i / Stride];
  const char* begin = Data.data();
  const char* end = begin + Data.size();
  for (std::size_t k = i % Stride; k > 0; --k) Offset += EntryLength(begin + Offset, end);
  return Offset;
}

std::string_view TEntryList::EntryAt(std::size_t Offset) const {
  if (Offset >= Data.size()) return {};
  const char* begin = Data.data();
  return {begin + Offset, EntryLength(begin + Offset, begin + Data.size())};
}

void TEntryList::push_back(std::string_view Entry) {
  if (Entry.empty()) throw std::invalid_argument("a packed entry must begin with a head byte");
  Append(static_cast<unsigned char>(Entry[0]), Entry.substr(1));
}

void TEntryList::Append(unsigned char Head, std::string_view Rest) {
  if (Head < 0x80) throw std::invalid_argument("a packed entry must begin with a head byte");
  for (char c : Rest)
    if (IsHead(c)) throw std::invalid_argument("a packed entry holds one head byte only");
  if (Count % Stride == 0) Checkpoints.push_back(Data.size());
  Data.push_back(static_cast<char>(Head));
  Data.append(Rest);
  ++Count;
}

void TEntryList::clear() {
  Data.clear();
  Data.shrink_to_fit();
  Checkpoints.clear();
  Checkpoints.shrink_to_fit();
  Count = 0;
}

void TEntryList::reserve(std::size_t Bytes, std::size_t Entries) {
  Data.reserve(Bytes);
  Checkpoints.reserve(Entries / Stride + 1);
}

void TEntryList::shrink_to_fit() {
  Data.shrink_to_fit();
  Checkpoints.shrink_to_fit();
}

std::size_t TEntryList::MemoryUsed() const {
  return Data.capacity() + Checkpoints.capacity() * sizeof(std::uint64_t);
}
