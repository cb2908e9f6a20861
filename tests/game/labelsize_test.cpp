// SPDX-License-Identifier: GPL-3.0-or-later
// A label's size worked out from its font is the size a label like it asks
// for: every label of the window with the texts it may show, at zoom 1 and
// zoomed, and labels of every alignment, margin, indent and frame, each
// against QLabel's own size hint. Where the text is more than one line of
// plain text it is left to a label.
#include "labelsize.h"

#include <QLabel>
#include <QTest>

#include "form1.h"
#include "gametest.h"
#include "guesswording.h"
#include "rules.h"
#include "typeface.h"

namespace {

// What the window asked before: a label like it that takes no focus.
QSize ProbeSize(const QLabel* Label, const QString& Text) {
  QLabel Probe;
  Probe.setFont(Label->font());
  Probe.setAlignment(Label->alignment());
  Probe.setMargin(Label->margin());
  Probe.setIndent(Label->indent());
  Probe.setFrameStyle(Label->frameStyle());
  Probe.setWordWrap(Label->wordWrap());
  Probe.setMinimumSize(Label->minimumSize());
  Probe.setText(Text);
  return Probe.sizeHint();
}

QStringList Texts() {
  QStringList All{"",
                  " ",
                  "W",
                  "i",
                  "Hangman - with the Tricky level",
                  "Fenêtre ÀÉÎÕÜ ß",
                  "x  y   z",
                  "a&b",
                  QString(120, u'm'),
                  Translated(ReprieveText),
                  Translated(DeadText)};
  for (int Level = 3; Level <= 10; ++Level) {
    All << MaxWordSizeText(LevelRules(Level).MaxWordSize)
        << MaxMistakesText(LevelRules(Level).MaxMistakes);
  }
  return All;
}

}  // namespace

class TestLabelSize : public QObject {
  Q_OBJECT

 private slots:
  void windowsLabels_data();
  void windowsLabels();
  void everyShape_data();
  void everyShape();
  void moreThanALineIsLeftToALabel();
};

void TestLabelSize::windowsLabels_data() {
  QTest::addColumn<QSize>("Size");
  QTest::newRow("zoom 1") << QSize();
  QTest::newRow("zoomed") << QSize(1500, 1300);
}

void TestLabelSize::windowsLabels() {
  QFETCH(QSize, Size);
  TGameWindow Window;
  if (Size.isValid()) Window->resize(Size);
  int Measured = 0;
  for (const QLabel* Label : Window->findChildren<QLabel*>()) {
    for (const QString& Text : Texts()) {
      const std::optional<QSize> Worked = PlainLabelSize(Label, Text);
      if (!Worked) continue;
      ++Measured;
      if (*Worked != ProbeSize(Label, Text))
        QFAIL(qPrintable(QStringLiteral("%1 with \"%2\": %3 x %4, a label asks %5 x %6")
                             .arg(Label->objectName(), Text)
                             .arg(Worked->width())
                             .arg(Worked->height())
                             .arg(ProbeSize(Label, Text).width())
                             .arg(ProbeSize(Label, Text).height())));
    }
  }
  QVERIFY(Measured > 100);
}

void TestLabelSize::everyShape_data() {
  QTest::addColumn<int>("Alignment");
  QTest::addColumn<int>("Margin");
  QTest::addColumn<int>("Indent");
  QTest::addColumn<int>("Frame");
  QTest::addColumn<QSize>("Least");
  const int Alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                            Qt::AlignRight | Qt::AlignTop, Qt::AlignLeft | Qt::AlignBottom,
                            Qt::AlignHCenter | Qt::AlignTop};
  const int Frames[] = {QFrame::NoFrame, QFrame::Panel | QFrame::Sunken,
                        QFrame::Box | QFrame::Plain};
  for (const int Align : Alignments)
    for (const int Margin : {0, 3})
      for (const int Indent : {-1, 0, 6})
        for (const int Frame : Frames)
          for (const QSize Least : {QSize(), QSize(181, 16)})
            QTest::addRow("align %x margin %d indent %d frame %x least %dx%d", Align, Margin,
                          Indent, Frame, Least.width(), Least.height())
                << Align << Margin << Indent << Frame << Least;
}

void TestLabelSize::everyShape() {
  QFETCH(int, Alignment);
  QFETCH(int, Margin);
  QFETCH(int, Indent);
  QFETCH(int, Frame);
  QFETCH(QSize, Least);
  for (const int Pixels : {11, 13, 21, 33}) {
    QLabel Label;
    Label.setFont(MsSansSerif(Pixels, Pixels == 13));
    Label.setAlignment(Qt::Alignment(Alignment));
    Label.setMargin(Margin);
    Label.setIndent(Indent);
    Label.setFrameStyle(Frame);
    if (Least.isValid()) Label.setMinimumSize(Least);
    for (const QString& Text : Texts()) {
      const std::optional<QSize> Worked = PlainLabelSize(&Label, Text);
      QVERIFY(Worked);
      QCOMPARE(*Worked, ProbeSize(&Label, Text));
    }
  }
}

void TestLabelSize::moreThanALineIsLeftToALabel() {
  QLabel Label;
  QVERIFY(PlainLabelSize(&Label, "<b>rich</b>") == std::nullopt);
  Label.setWordWrap(true);
  QVERIFY(PlainLabelSize(&Label, "words that may wrap") == std::nullopt);
}

QTEST_MAIN(TestLabelSize)
#include "labelsize_test.moc"
