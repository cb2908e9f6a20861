// SPDX-License-Identifier: GPL-3.0-or-later
#include "minidata.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

// Builds WordNet database files and KVTML text out of plain lists. For each part of speech the
// data text comes first, because a synset is addressed by its byte offset in that text, and the
// index lines then cite the offsets collected on the way. Exception lines are gathered by file
// name and sorted before writing. KvtmlText touches no disk: it returns the document and leaves
// its use to the caller.
std::string Lower(std::string Text) {
  std::ranges::transform(Text, Text.begin(), [](unsigned char c) { return std::tolower(c); });
  return Text;
}

std::string Code(const std::string& Part) {
  // Whatever is not noun, verb or adj gets "r", the adverb code.
  return Part == "noun" ? "n" : Part == "verb" ? "v" : Part == "adj" ? "a" : "r";
}

}  // namespace

void WriteMiniWordNet(const TTempDir& Dir, const std::vector<TMiniSynset>& Synsets,
                      const std::vector<std::string>& Exceptions, const std::string& CntList) {
  std::filesystem::create_directories(Dir / "wordnet");
  // A licence header of lines starting with blanks, as the real files have.
  const std::string Header = "  1 A header line that sorts before every word\n";
  for (const char* Part : {"noun", "verb", "adj", "adv"}) {
    std::string Data = Header;
    std::map<std::string, std::vector<std::string>> Offsets;  // lemma: its synsets
    for (const TMiniSynset& Synset : Synsets) {
      if (Synset.Part != Part) continue;
      char Head[64];
      // The offset is the length of Data before this record is added, header included: the header
      // has 47 bytes, so the first synset is at 00000047.
      std::snprintf(Head, sizeof Head, "%08zu %02d %s 01 ", Data.size(), Synset.LexFile,
                    Code(Part).c_str());
      // The index key is in lower case while the data keeps the written form: "Alabama" is listed
      // as alabama. A repeated lemma adds its offset to the same entry, which keeps the senses in
      // the order given.
      Offsets[Lower(Synset.Written)].push_back(std::string(Head, 8));
      Data += Head + Synset.Written + " 0 000 | " + Synset.Gloss + "  \n";
    }
    std::string Index = Header;
    // The map hands out its lemmas in byte order, so the index lines come out sorted.
    for (const auto& [Lemma, Senses] : Offsets) {
      Index += Lemma + " " + Code(Part) + " " + std::to_string(Senses.size()) + " 0 " +
               std::to_string(Senses.size()) + " 0";
      for (const std::string& Offset : Senses) Index += " " + Offset;
      Index += "  \n";
    }
    Dir.Write(std::string("wordnet/data.") + Part, Data);
    Dir.Write(std::string("wordnet/index.") + Part, Index);
  }
  std::map<std::string, std::vector<std::string>> Lists;
  for (const std::string& Each : Exceptions) {
    // The first colon splits file from line: "noun.exc:geese goose" puts "geese goose" into
    // noun.exc.
    const auto Colon = Each.find(':');
    Lists[Each.substr(0, Colon)].push_back(Each.substr(Colon + 1));
  }
  for (auto& [Name, Lines] : Lists) {
    std::ranges::sort(Lines);
    std::string Text;
    for (const std::string& Line : Lines) Text += Line + "\n";
    Dir.Write("wordnet/" + Name, Text);
  }
  Dir.Write("wordnet/cntlist.rev", CntList);
}

std::string KvtmlText(const std::string& Title,
                      const std::vector<std::pair<std::string, std::string>>& Entries) {
  std::string Text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
      "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\">\n<information>\n";
  if (!Title.empty()) Text += "<title>" + Title + "</title>\n";
  Text += "</information>\n<entries>\n";
  int Id = 0;
  for (const auto& [Word, Hint] : Entries) {
    Text += "<entry id=\"" + std::to_string(Id++) + "\"><translation id=\"0\"><text>" + Word +
            "</text>";
    // An empty hint leaves the comment element out altogether.
    if (!Hint.empty()) Text += "<comment>" + Hint + "</comment>";
    Text += "</translation></entry>\n";
  }
  return Text + "</entries>\n</kvtml>\n";
}
