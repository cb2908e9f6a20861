// SPDX-License-Identifier: GPL-3.0-or-later
#include "humanscoredlg.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "accessibility.h"
#include "controls.h"
#include "dialogframe.h"
#include "guesswording.h"
#include "labels.h"
#include "typeface.h"
#include "windowzoom.h"

THumanScoreDlg* HumanScoreDlg = nullptr;

namespace {

constexpr int BoxLeft = 16;  // left of the first box in Panel1
constexpr int BoxStep = 24;  // boxes sit side by side, each BoxStep wide
constexpr int BoxTop = 8;

}  // namespace

THumanScoreDlg::THumanScoreDlg(QWidget* parent) : TFixedDialog(parent, 313, 214) {
  setObjectName(QStringLiteral("HumanScoreDlg"));
  setWindowTitle(tr("Dialog"));

  // Made first so that it lies beneath the controls it frames.
  Bevel1 = Make<QFrame>(this, "Bevel1", {8, 8, 297, 161});
  Bevel1->setAccessibleName(tr("Frame"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);

  // The dialog's labels keep their text in the middle of their height.
  constexpr Qt::Alignment Middle = Qt::AlignLeft | Qt::AlignVCenter;
  Label1 = MakeLabel(this, "Label1", QRect(24, 32, 148, 13), tr("The Convict guessed the letter "),
                     0, false, Middle);
  GuessLbl =
      MakeLabel(this, "GuessLbl", QRect(184, 28, 13, 20), QStringLiteral("A"), 0, false, Middle);
  GuessLbl->setFont(MsSansSerif(16, true));
  GuessLbl->setAccessibleName(tr("Guessed letter"));
  Label3 =
      MakeLabel(this, "Label3", QRect(24, 56, 264, 13),
                tr("Check each box where the letter belongs, then click OK"), 0, false, Middle);

  Panel1 = Make<QFrame>(this, "Panel1", {24, 88, 265, 57});
  Panel1->setAccessibleName(tr("Letters of the secret word"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setAutoFillBackground(true);

  OKBtn = Make<QPushButton>(this, "OKBtn", {103, 180, 75, 25});
  OKBtn->setText(tr("OK"));
  OKBtn->setAccessibleName(OKBtn->text());
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &THumanScoreDlg::OKBtnClick);
}

void THumanScoreDlg::FormActivate() {
  GuessLbl->setText(QString(QLatin1Char(Letter)));
  GuessLbl->resize(std::max(13, GuessLbl->sizeHint().width()), 20);
  MarkCount = 0;

  for (QLineEdit* Box : Boxes) delete Box;
  Boxes.assign(Pattern.size(), nullptr);
  const int Length = static_cast<int>(Pattern.size());
  QLineEdit* FirstOpen = nullptr;
  for (std::size_t i = 0; i < Pattern.size(); ++i) {
    auto* Box = new QLineEdit(QString(QLatin1Char(Pattern[i])), Panel1);
    Box->setObjectName(QStringLiteral("Box%1").arg(i + 1));
    Box->setAccessibleName(SpeakBox(static_cast<int>(i) + 1, Length, Pattern[i]));
    Box->setReadOnly(true);
    Box->move(BoxStep * static_cast<int>(i) + BoxLeft, BoxTop);
    Box->resize(BoxStep, Box->sizeHint().height());
    // A box shows its letter and nothing else: no selection, by any means.
    connect(Box, &QLineEdit::selectionChanged, Box, &QLineEdit::deselect);
    if (Pattern[i] == '_') {
      Box->installEventFilter(this);
      if (!FirstOpen) FirstOpen = Box;
    } else {
      Box->setEnabled(false);
    }
    Box->show();
    Boxes[i] = Box;
  }
  // Said before the focus reaches the first open box, so it is heard with it.
  QWidget* Focus = FirstOpen ? static_cast<QWidget*>(FirstOpen) : OKBtn;
  Announce(Focus, SpeakComputerGuess(Letter, Length));
  Focus->setFocus();
}

void THumanScoreDlg::BoxClick(QLineEdit* Sender) {
  // Counted from the box's place at zoom 1, whatever the zoom it is shown at.
  const int i = (ZoomOnePlace(Sender).x() - BoxLeft) / BoxStep;
  if (i < 0 || i >= static_cast<int>(Pattern.size())) return;
  char& Place = Pattern[static_cast<std::size_t>(i)];
  if (Place == '_') {
    Place = Letter;
    ++MarkCount;
  } else {
    Place = '_';
    --MarkCount;
  }
  Sender->setText(QString(QLatin1Char(Place)));
  const QString State = SpeakBox(i + 1, static_cast<int>(Pattern.size()), Place);
  Sender->setAccessibleName(State);
  Announce(Sender, State);
}

void THumanScoreDlg::OKBtnClick() {
  if (MarkCount > 0)
    accept();
  else
    reject();
}

void THumanScoreDlg::keyPressEvent(QKeyEvent* event) {
  // With no Cancel button, Escape does not close the dialog: a marked letter
  // must not come back as "not in the word" by a stray key.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool THumanScoreDlg::eventFilter(QObject* Watched, QEvent* Event) {
  auto* Box = qobject_cast<QLineEdit*>(Watched);
  if (!Box) return QDialog::eventFilter(Watched, Event);
  switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // The second click of a quick pair comes as a double click instead of
      // a press; it toggles the box all the same.
      if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) BoxClick(Box);
      return true;  // kept from the box: it neither selects nor places a cursor
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      return true;
    case QEvent::KeyPress: {
      // Space toggles the focused box as a click does; Tab and Return go on
      // to the dialog (the next box, OK).
      const auto* Key = static_cast<QKeyEvent*>(Event);
      if (Key->key() == Qt::Key_Space && !(Key->modifiers() & ~Qt::KeypadModifier)) {
        if (!Key->isAutoRepeat()) BoxClick(Box);
        return true;
      }
      return QDialog::eventFilter(Watched, Event);
    }
    default:
      return QDialog::eventFilter(Watched, Event);
  }
}
