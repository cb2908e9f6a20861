// SPDX-License-Identifier: GPL-3.0-or-later
#include "readahead.h"

#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// Takes note that the dictionary wanted a word with the person, and answers
// as no one would: the read is then thrown away.
struct TUnheardUI : TDicUI {
  bool Spoke = false;
  void ShowMessage(const std::string&) override { Spoke = true; }
  bool ConfirmYesNo(const std::string&) override {
    Spoke = true;
    return false;
  }
  TAnswer AskYesNoCancel(const std::string&) override {
    Spoke = true;
    return TAnswer::Cancel;
  }
  std::string ChooseFile() override {
    Spoke = true;
    return {};
  }
};

std::optional<TDic> ReadQuietly(const std::string& FileName) {
  try {
    TDic Dic;
    TUnheardUI UI;
    Dic.UI = &UI;
    if (Dic.LoadDic(FileName) != TLoadResult::Loaded || UI.Spoke) return std::nullopt;
    Dic.UI = nullptr;
    return Dic;
  } catch (...) {
    return std::nullopt;  // the load where it is asked for says why
  }
}

struct TPending {
  std::mutex Lock;
  std::string FileName;
  std::future<std::optional<TDic>> Read;
};

TPending& Pending() {
  static TPending Instance;
  return Instance;
}

}  // namespace

void ReadAhead(const std::string& FileName) {
  TPending& Ahead = Pending();
  const std::lock_guard Hold(Ahead.Lock);
  if (Ahead.Read.valid()) Ahead.Read.wait();
  Ahead.FileName = FileName;
  Ahead.Read = std::async(std::launch::async, ReadQuietly, FileName);
}

TLoadResult LoadReadAhead(TDic& Dic, const std::string& FileName) {
  std::optional<TDic> Read;
  {
    TPending& Ahead = Pending();
    const std::lock_guard Hold(Ahead.Lock);
    if (Ahead.Read.valid() && Ahead.FileName == FileName) Read = Ahead.Read.get();
  }
  if (!Read || (Dic.Loaded && Dic.Modified)) return Dic.LoadDic(FileName);
  TDicUI* const UI = Dic.UI;
  Dic = std::move(*Read);
  Dic.UI = UI;
  return TLoadResult::Loaded;
}
