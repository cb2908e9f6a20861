// SPDX-License-Identifier: GPL-3.0-or-later
// The band's top row: the list of categories, the Hint key and the line that
// shows the hint and, at the end of the player's game, what the word meant
// and whether a hint was used. All of it lives in the band, so at the
// layout's own size, where the band is not shown, the game is the layout's
// alone.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accessibility.h"
#include "form1.h"
#include "guesswording.h"
#include "letterband.h"
#include "typeface.h"
#include "wordhelp.h"

namespace {

// The hint line holds two lines of this size in its slot.
constexpr int HintTextSize = 11;

}  // namespace

void TForm1::BuildBandControls() {
  CategoryBox = new QComboBox(Band);
  CategoryBox->setObjectName(QStringLiteral("CategoryBox"));
  CategoryBox->setAccessibleName(tr("Category"));
  CategoryBox->setToolTip(tr("The words New Game draws from"));
  // Reached by Tab; a click opens the list and leaves the focus where it
  // was, so typing goes on guessing letters.
  CategoryBox->setFocusPolicy(Qt::TabFocus);
  CategoryBox->setFont(MsSansSerif(13));

  HintBtn = new QPushButton(tr("Hint"), Band);
  HintBtn->setObjectName(QStringLiteral("HintBtn"));
  HintBtn->setAccessibleName(tr("Hint"));
  HintBtn->setFocusPolicy(Qt::TabFocus);
  HintBtn->setFont(MsSansSerif(13));
  connect(HintBtn, &QPushButton::clicked, this, [this] { HintBtnClick(); });

  HintLbl = new QLabel(Band);
  HintLbl->setObjectName(QStringLiteral("HintLbl"));
  HintLbl->setAccessibleName(tr("Hint text"));
  HintLbl->setWordWrap(true);
  HintLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  HintLbl->setFont(MsSansSerif(HintTextSize));

  // Each slot goes in the Tab order right after the keys: the Hint key
  // first, so that the list, put there after it, comes before it.
  Band->Place(TLetterBand::TSlot::Hint, HintBtn);
  Band->Place(TLetterBand::TSlot::Category, CategoryBox);
  Band->Place(TLetterBand::TSlot::HintText, HintLbl);
  CategoryBox->hide();  // until there are categories to choose from
  HintBtn->setEnabled(false);
}

void TForm1::StartBandHint() {
  HintUsed = false;
  GameHint =
      !ComputerGuesses && WordHelp && !SecretWord.empty() ? WordHelp->Hint(SecretWord) : QString();
  HintLbl->clear();
  HintLbl->setToolTip(QString());
  HintBtn->setAccessibleDescription({});  // the last game's hint, told from the key
  ShowHintKey();
}

void TForm1::ShowHintKey() {
  // The computer's game and the end of a game give none; at the Tricky
  // level the word may change under the hint.
  const bool Playing = InPlay() && !ComputerGuesses;
  QString Why;
  if (Playing && IsTricky())
    Why = tr("No hints at the Tricky level");
  else if (Playing && GameHint.isEmpty())
    Why = tr("This word has no hint");
  HintBtn->setEnabled(Playing && Why.isEmpty());
  HintBtn->setToolTip(Why.isEmpty() ? tr("Shows a hint for the secret word") : Why);
  if (!HintUsed && Playing) {
    HintLbl->setText(Why);
    HintLbl->setToolTip(Why);
  }
}

void TForm1::HintBtnClick() {
  if (!HintBtn->isEnabled()) return;
  HintUsed = true;
  const QString Shown = tr("Hint: %1").arg(GameHint);
  HintLbl->setText(Shown);
  HintLbl->setToolTip(Shown);
  // Heard from the control the player is on: the key, or the letter box
  // after a click.
  Announce(HintBtn->hasFocus() ? static_cast<QWidget*>(HintBtn) : static_cast<QWidget*>(Edit1),
           Shown);
}

QString TForm1::ShowBandEnd(const TGuessOutcome& Outcome) {
  HintBtn->setEnabled(false);
  if (Band->isHidden()) return {};
  // The box of a lost game holds its meaning; a won game has no box.
  const QString Meaning =
      Outcome.Won() && WordHelp ? WordHelp->Meaning(Outcome.Revealed) : QString();
  // WithMeaning's paragraph alone: "WORD: What it means."
  const QString MeaningShown = WithMeaning(QString(), Outcome.Revealed, Meaning).trimmed();
  const QString HintSaid = HintUsed ? tr("A hint was used.") : tr("No hint was used.");
  const QString Shown = MeaningShown.isEmpty() ? HintSaid : MeaningShown + " " + HintSaid;
  HintLbl->setText(Shown);
  HintLbl->setToolTip(Shown);
  return Meaning.isEmpty() ? HintSaid : SpeakMeaning(Meaning) + " " + HintSaid;
}
