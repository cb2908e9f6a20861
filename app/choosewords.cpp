// SPDX-License-Identifier: GPL-3.0-or-later
#include "choosewords.h"

#include <utility>

#include "form1.h"
#include "udict.h"

namespace {

// The dictionary's questions as before, but a cancelled open-file dialog
// names the list to fall back on instead of no file at all.
class TFallBackUI : public TDicUI {
 public:
  TFallBackUI(TDicUI* Inner, std::string Otherwise)
      : Inner(Inner), Otherwise(std::move(Otherwise)) {}

  void ShowMessage(const std::string& Text) override {
    if (Inner) Inner->ShowMessage(Text);
  }
  bool ConfirmYesNo(const std::string& Text) override { return Inner && Inner->ConfirmYesNo(Text); }
  TAnswer AskYesNoCancel(const std::string& Text) override {
    return Inner ? Inner->AskYesNoCancel(Text) : TAnswer::Cancel;
  }
  std::string ChooseFile() override {
    std::string Chosen = Inner ? Inner->ChooseFile() : std::string();
    return Chosen.empty() ? Otherwise : Chosen;
  }

 private:
  TDicUI* Inner;
  std::string Otherwise;
};

}  // namespace

void ChooseStartUpWords(TForm1& MainForm, const std::string& Otherwise) {
  TFallBackUI UI(MainDic.UI, Otherwise);
  struct TRestoreUI {
    TDicUI* Previous;
    ~TRestoreUI() { MainDic.UI = Previous; }
  } Restore{MainDic.UI};
  MainDic.UI = &UI;
  MainForm.LoadWords("");
}
