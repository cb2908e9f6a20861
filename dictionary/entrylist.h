// SPDX-License-Identifier: GPL-3.0-or-later
// The packed entries of a dictionary, back to back in one byte buffer.
//
// An entry starts with a head byte of 0x80 or above and goes on with bytes
// below 0x80 (letters), so the buffer needs no separators: an entry ends where
// the next head byte begins. A sparse table of byte offsets, one for every
// Stride entries, lets operator[] reach entry i without a scan from the top;
// sequential readers keep their own byte offset and use EntryAt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TEntryList {
 public:
  static constexpr std::size_t Stride = 64;

  std::size_t size() const { return Count; }
  bool empty() const { return Count == 0; }
  // Entry i's bytes; i must be below size().
  std::string_view operator[](std::size_t i) const;
  // Appends one entry: a head byte of 0x80 or above, then bytes below 0x80.
  // Throws std::invalid_argument for anything else, which would break the
  // buffer's self-delimiting form.
  void push_back(std::string_view Entry);
  // Appends the entry made of Head and Rest, with the same checks.
  void Append(unsigned char Head, std::string_view Rest);
  // Replaces the entries with Bytes, entries back to back. Throws
  // std::invalid_argument unless Bytes is empty or begins with a head byte;
  // the rest is the caller's promise (a loader that has checked every entry).
  void Assign(std::string Bytes);
  // The same with the offset of every Stride-th entry and the number of
  // entries already counted by the caller, who promises them right.
  void Assign(std::string Bytes, std::vector<std::uint64_t> Checkpoints, std::size_t Count);
  void clear();
  void reserve(std::size_t Bytes, std::size_t Entries);
  void shrink_to_fit();

  // Byte offset of entry i (i may equal size(): the end of the buffer).
  std::size_t OffsetOf(std::size_t i) const;
  // The entry beginning at byte Offset, which must be an entry's start.
  std::string_view EntryAt(std::size_t Offset) const;
  // All entries' bytes, back to back.
  std::string_view Bytes() const { return Data; }
  // Bytes held for the entries and the offset table.
  std::size_t MemoryUsed() const;

 private:
  std::string Data;
  std::vector<std::uint64_t> Checkpoints;  // offset of entry k * Stride
  std::size_t Count = 0;
};
