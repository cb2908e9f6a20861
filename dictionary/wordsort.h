// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the words of a plain word list: every maximal run of letters,
// lower-cased, sorted ascending by its bytes and each word once. This is the
// bulk of loading a plain list, so it is done in a few linear passes instead
// of sorting strings by comparison (see wordsort.cpp); a list that is sorted
// already is taken as it stands, in one pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Where a word lies in the text: 8 bytes a word instead of a view's 16.
struct TWordPlace {
  std::uint32_t Offset;
  std::uint32_t Length;
};

// The words found, in order, read as std::string_view.
class TDistinctWords {
 public:
  class TIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    TIterator() = default;
    std::string_view operator*() const { return Owner->At(Index); }
    TIterator& operator++() {
      ++Index;
      return *this;
    }
    TIterator operator++(int) {
      TIterator Old = *this;
      ++Index;
      return Old;
    }
    bool operator==(const TIterator& Other) const { return Index == Other.Index; }

   private:
    friend class TDistinctWords;
    TIterator(const TDistinctWords* Owner_, std::size_t Index_) : Owner(Owner_), Index(Index_) {}
    const TDistinctWords* Owner = nullptr;
    std::size_t Index = 0;
  };

  std::size_t size() const { return Text ? Places.size() : Views.size(); }
  TIterator begin() const { return {this, 0}; }
  TIterator end() const { return {this, size()}; }
  std::string_view At(std::size_t i) const {
    return Text ? std::string_view(Text + Places[i].Offset, Places[i].Length) : Views[i];
  }

  // How many leading letters, at most 15, each word shares with the one
  // before it, when the text gave its words in order and they were compared
  // on the way; empty otherwise.
  const std::vector<std::uint8_t>& SharedCounts() const { return Shared; }
  // With SharedCounts: the bytes the words take packed, a head byte each
  // and the letters not shared.
  std::size_t PackedSize() const { return Packed; }

 private:
  friend TDistinctWords DistinctWords(std::string& Bytes);
  const char* Text = nullptr;           // set: the words are Places in it
  std::vector<TWordPlace> Places;       // for a text under 4 GiB
  std::vector<std::string_view> Views;  // for a larger one
  std::vector<std::uint8_t> Shared;
  std::size_t Packed = 0;
};

// Lower-cases A..Z in Bytes in place up to the first 0x1A byte (or the end)
// and returns the distinct runs of 'a'..'z' of that part, ascending by their
// bytes (a prefix first). The result equals collecting every run and applying
// std::sort and std::unique; it refers to Bytes, which must outlive it.
TDistinctWords DistinctWords(std::string& Bytes);
