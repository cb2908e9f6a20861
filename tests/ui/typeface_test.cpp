// SPDX-License-Identifier: GPL-3.0-or-later
// The typeface: MS Sans Serif where it is installed, else the first of its
// stand-ins that is, chosen exactly as the font matcher chooses from the
// whole list, at every size and weight the windows use.
#include "typeface.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestTypeface : public QObject {
  Q_OBJECT

 private slots:
  void installedFamilies_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("asked");
    const QStringList All = StandInFamilies();
    QTest::newRow("none of them") << QStringList{"DejaVu Sans", "Noto Sans"} << All;
    QTest::newRow("nothing at all") << QStringList{} << All;
    QTest::newRow("one, in another case")
        << QStringList{"DejaVu Sans", "liberation sans"} << QStringList{"Liberation Sans"};
    QTest::newRow("several, in the list's order")
        << QStringList{"Arial", "Liberation Sans", "MS Sans Serif"}
        << QStringList{"MS Sans Serif", "Liberation Sans", "Arial"};
    QTest::newRow("a longer name is another family")
        << QStringList{"Arial Narrow", "Liberation Sans Narrow"} << All;
  }

  void installedFamilies() {
    QFETCH(QStringList, installed);
    QFETCH(QStringList, asked);
    QCOMPARE(InstalledFamilies(StandInFamilies(), installed), asked);
  }

  void msSansSerifFirst() {
    QCOMPARE(StandInFamilies().value(0), QStringLiteral("MS Sans Serif"));
    QCOMPARE(MsSansSerif(13).families(), MsSansSerifFamilies());
    QCOMPARE(MsSansSerif(13).styleHint(), QFont::SansSerif);
  }

  void sameFontAsTheWholeList_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // The windows' sizes at zoom 1, and some at other zooms.
    for (int Pixels : {11, 13, 16, 21, 6, 15, 19, 25, 42})
      for (bool Bold : {false, true})
        QTest::addRow("%d px%s", Pixels, Bold ? " bold" : "") << Pixels << Bold;
  }

  // Asking only for the families installed changes which font is drawn in
  // nothing: family, style, size and the widths of the texts.
  void sameFontAsTheWholeList() {
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFont Whole = MsSansSerif(pixels, bold);
    Whole.setFamilies(StandInFamilies());
    const QFont Asked = MsSansSerif(pixels, bold);
    const QFontInfo WholeInfo(Whole), AskedInfo(Asked);
    QCOMPARE(AskedInfo.family(), WholeInfo.family());
    QCOMPARE(AskedInfo.styleName(), WholeInfo.styleName());
    QCOMPARE(AskedInfo.pixelSize(), WholeInfo.pixelSize());
    QCOMPARE(AskedInfo.bold(), WholeInfo.bold());
    const QString Text =
        QStringLiteral("Your lucky guesses have earned you a reprieve (this time)");
    QCOMPARE(QFontMetrics(Asked).horizontalAdvance(Text),
             QFontMetrics(Whole).horizontalAdvance(Text));
  }
};

QTEST_MAIN(TestTypeface)
#include "typeface_test.moc"
