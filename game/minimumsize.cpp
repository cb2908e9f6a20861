// SPDX-License-Identifier: GPL-3.0-or-later
#include "minimumsize.h"

#include <QLabel>
#include <QSlider>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "form1.h"
#include "guesswording.h"
#include "labelsize.h"
#include "letterband.h"
#include "rules.h"

namespace {

// The least size that holds Label with any of Texts: worked out from its
// font where it is one line of plain text, else found by asking a label just
// like it that takes no focus (a label that does, the credit line, lays its
// text out as a document, which costs several times more for the same size).
QSize LabelSize(const QLabel* Label, const QStringList& Texts) {
  std::optional<QLabel> Probe;
  QSize Size;
  for (const QString& Text : Texts) {
    if (const std::optional<QSize> Plain = PlainLabelSize(Label, Text)) {
      Size = Size.expandedTo(*Plain);
      continue;
    }
    if (!Probe) {
      Probe.emplace();
      Probe->setFont(Label->font());
      Probe->setAlignment(Label->alignment());
      Probe->setMargin(Label->margin());
      Probe->setIndent(Label->indent());
      Probe->setFrameStyle(Label->frameStyle());
      Probe->setWordWrap(Label->wordWrap());
      Probe->setMinimumSize(Label->minimumSize());
    }
    Probe->setText(Text);
    Size = Size.expandedTo(Probe->sizeHint());
  }
  return Size;
}

// Every text each label of the window whose text changes can show: those
// TForm1 sets as the level moves and as a game ends.
QList<QPair<const QLabel*, QStringList>> ChangingTexts(const TForm1& Form) {
  QStringList WordSizes, Mistakes;
  for (int Level = Form.Levelbar->minimum(); Level <= Form.Levelbar->maximum(); ++Level) {
    const TLevelRules Row = LevelRules(Level);
    WordSizes << MaxWordSizeText(Row.MaxWordSize);
    Mistakes << MaxMistakesText(Row.MaxMistakes);
  }
  Mistakes.removeDuplicates();
  return {
      {Form.DeadLbl, {Translated(ReprieveText), Translated(DeadText)}},
      {Form.MaxLenLbl, WordSizes},
      {Form.MaxMovesLbl, Mistakes},
  };
}

}  // namespace

QRect ControlsExtent(const TForm1& Form) {
  // Every control of the window carries its name; the credit line is laid
  // along the bottom below them, and anything unnamed is no control.
  QRect Extent;
  // The band of letter keys counts only where it shows.
  for (const QWidget* Child : Form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!Child->objectName().isEmpty() && Child != Form.StaticText1 &&
        !(Child == static_cast<const QWidget*>(Form.Band) && Child->isHidden()))
      Extent |= Child->geometry();
  for (const auto& [Label, Texts] : ChangingTexts(Form))
    Extent |= QRect(Label->pos(), LabelSize(Label, Texts));
  return Extent;
}

QSize MinimumWindowSize(const TForm1& Form, const QRect& Extent) {
  const int CreditHeight = Form.StaticText1->height();
  const int Width = std::max(Extent.right() + 1 + WindowMargin,
                             LabelSize(Form.StaticText1, {Form.StaticText1->text()}).width());
  const int Height = Extent.bottom() + 1 + WindowMargin + CreditHeight;
  return {Width, Height};
}
