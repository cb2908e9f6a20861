// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each of its languages, as the program installs them: every
// text of the window, its dialogs and its boxes is translated, none is cut
// or runs into its neighbour at zoom 1 or at a full screen's zoom, and no
// translation loses a placeholder the code fills in.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

#include "beep.h"
#include "boxanswerer.h"
#include "choosewords.h"
#include "computergame.h"
#include "filterseen.h"
#include "language.h"
#include "lengthdlg.h"
#include "playmode.h"
#include "qtdicui.h"
#include "sound.h"
#include "startup.h"
#include "translators.h"

namespace {

class TSilentSound : public TSoundLayer {
 public:
  bool PlayEvent(const char*) override { return true; }
  void Bell() override {}
};

using TTexts = QMap<QString, QString>;

// Every text a player sees or hears of Top and its named controls, keyed by
// the control and what kind of text it is.
void Collect(const QWidget* Top, const QString& Prefix, TTexts& Texts) {
  Texts[Prefix + " title"] = Top->windowTitle();
  for (const QWidget* Child : Top->findChildren<QWidget*>()) {
    const QString Key = Prefix + "/" + Child->objectName();
    if (Child->objectName().isEmpty()) continue;
    if (const auto* Label = qobject_cast<const QLabel*>(Child)) Texts[Key] = Label->text();
    if (const auto* Button = qobject_cast<const QAbstractButton*>(Child))
      Texts[Key] = Button->text();
    if (const auto* Memo = qobject_cast<const QTextEdit*>(Child)) Texts[Key] = Memo->toPlainText();
    Texts[Key + " name"] = Child->accessibleName();
    Texts[Key + " description"] = Child->accessibleDescription();
  }
}

// The windows as the program makes them, in the language installed, with a
// game on and each dialog as its showing fills it.
struct TPlayedWindows {
  TWindows Windows{std::nullopt};
  TTexts Texts;

  TPlayedWindows() {
    TForm1& Form = *Windows.MainForm;
    Collect(&Form, "Form1", Texts);  // the instructions, before they hide
    Form.NewGameWithWord("CAT");
    Collect(&Form, "Form1", Texts);
    QTest::keyClicks(Form.Edit1, "az");  // a hit and a miss: the keys' other names
    Collect(&Form, "Form1, after A and Z", Texts);
    for (const TPlayMode Mode :
         {TPlayMode::TwoPlayers, TPlayMode::ComputerGuesses, TPlayMode::ComputersWord})
      Texts[QString("Form1 title, playing %1").arg(int(Mode))] = PlayTitle(Mode);
    ShowComputerGame(TComputerState::Playing);
    Collect(&Form, "Form1, the computer guessing", Texts);
    Form.NewGameWithWord("CAT");
    Windows.WordDialog->FormActivate();
    Collect(Windows.WordDialog.get(), "GetWordDlg", Texts);
    Windows.ScoreDialog->Pattern = "_A__";
    Windows.ScoreDialog->Letter = 'T';
    Windows.ScoreDialog->FormActivate();
    Collect(Windows.ScoreDialog.get(), "HumanScoreDlg", Texts);
    Length.SetRange(3, 5);
    Length.FormActivate();
    Collect(&Length, "LengthDlg", Texts);
  }

  // The window as the computer's game shows it, on a word of Length letters
  // at the end it came to.
  void ShowComputerGame(TComputerState End) {
    TComputerGame Game;
    Game.NewGame(MainDic, 4, Windows.MainForm->MaxMistakes);
    Windows.MainForm->ShowComputerGame(Game);
    if (End != TComputerState::Playing) {
      Game.End();
      Windows.MainForm->ShowComputerEnd(Game);
    }
  }

  TLengthDlg Length;
};

// Texts that are the same in every language: what the game shows of the
// word and the letters (a letter key shows its letter), and the button every
// one of them calls OK.
bool SameInEveryLanguage(const QString& Key, const QString& English) {
  static const QRegularExpression Shown(
      "/(WordLbl|GuessLbl|Guesseslbl|Edit1|WordEdt|Box\\d+|Key[A-Z])$");
  return Shown.match(Key).hasMatch() || English == "OK" || English == "Dialog";
}

bool IsContainer(const QWidget* Widget) {
  return QByteArray(Widget->metaObject()->className()) == "QFrame";
}

// Each named control of Top is whole: a label as large as its text asks, a
// button's and a check box's text inside it, every control inside its
// parent, and no two controls side by side overlapping.
void CheckWhole(const QWidget* Top) {
  QList<const QWidget*> Controls;
  for (const QWidget* Child : Top->findChildren<QWidget*>()) {
    // A control of no size (what a screen reader is told aside) shows nothing.
    // Qt's own parts of a control (qt_spinbox_lineedit) are the control's.
    if (Child->objectName().isEmpty() || Child->objectName().startsWith("qt_") ||
        !Child->isVisibleTo(Top) || Child->size().isEmpty())
      continue;
    const QString Name = Child->objectName();
    const QWidget* Parent = Child->parentWidget();
    QVERIFY2(Parent->rect().contains(Child->geometry()),
             qPrintable(Name + " runs past its parent's edge"));
    if (const auto* Label = qobject_cast<const QLabel*>(Child); Label && !Label->wordWrap()) {
      const QSize Needs = Label->sizeHint();
      QVERIFY2(Label->width() >= Needs.width() && Label->height() >= Needs.height(),
               qPrintable(Name + " cuts \"" + Label->text() + "\""));
    }
    if (const auto* Box = qobject_cast<const QCheckBox*>(Child))
      QVERIFY2(Box->width() >= Box->sizeHint().width(),
               qPrintable(Name + " cuts \"" + Box->text() + "\""));
    if (const auto* Button = qobject_cast<const QPushButton*>(Child))
      QVERIFY2(Button->fontMetrics().horizontalAdvance(Button->text()) + 4 <= Button->width(),
               qPrintable(Name + " cuts \"" + Button->text() + "\""));
    if (const auto* Memo = qobject_cast<const QTextEdit*>(Child))
      QVERIFY2(Memo->document()->size().height() <= Memo->viewport()->height() + 1,
               qPrintable(Name + " runs past its bottom"));
    if (!IsContainer(Child)) Controls << Child;
  }
  // A control that begins inside a frame beside it (the letter dialog's
  // bevel) ends inside it too.
  for (const QWidget* Frame : Top->findChildren<QWidget*>())
    if (IsContainer(Frame) && Frame->isVisibleTo(Top) && !Frame->objectName().isEmpty())
      for (const QWidget* Control : Controls)
        if (Control->parentWidget() == Frame->parentWidget() &&
            Frame->geometry().contains(Control->pos()))
          QVERIFY2(Frame->geometry().contains(Control->geometry()),
                   qPrintable(Control->objectName() + " runs past " + Frame->objectName()));
  for (int i = 0; i < Controls.size(); ++i)
    for (int j = i + 1; j < Controls.size(); ++j)
      if (Controls[i]->parentWidget() == Controls[j]->parentWidget())
        QVERIFY2(!Controls[i]->geometry().intersects(Controls[j]->geometry()),
                 qPrintable(Controls[i]->objectName() + " overlaps " + Controls[j]->objectName()));
}

void CheckCreditLine(const TForm1& Form) {
  const QLabel* Credit = Form.StaticText1;
  QVERIFY2(Credit->fontMetrics().horizontalAdvance(Credit->text()) <= Credit->width(),
           qPrintable("the credit line cuts \"" + Credit->text() + "\""));
}

// The %-placeholders of a text: %1 to %99, %n and their locale forms.
QStringList Placeholders(const QString& Text) {
  static const QRegularExpression Placeholder("%L?(\\d{1,2}|n)");
  QStringList Found;
  for (const auto& Match : Placeholder.globalMatch(Text)) Found << Match.captured();
  Found.sort();
  return Found;
}

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    UseSoundLayer(&Silent);
    TPlayedWindows Windows;
    English = Windows.Texts;
    // The table holds the band and a key in each of its states.
    QCOMPARE(English.value("Form1/LetterBand name"), QString("Letter keys"));
    QCOMPARE(English.value("Form1/KeyE name"), QString("E, not tried"));
    QCOMPARE(English.value("Form1, after A and Z/KeyA name"), QString("A, in the word"));
    QCOMPARE(English.value("Form1, after A and Z/KeyZ name"), QString("Z, not in the word"));
  }
  void cleanupTestCase() { UseSoundLayer(nullptr); }
  void cleanup() {
    Installed.clear();
    QLocale::setDefault(QLocale::c());
  }

  void everyTextTranslated_data() { Languages(); }
  void everyTextTranslated() {
    QFETCH(QString, Code);
    Install(Code);
    QVERIFY(!Installed.empty());
    TPlayedWindows Windows;
    QCOMPARE(Windows.Texts.keys(), English.keys());
    for (auto It = English.cbegin(); It != English.cend(); ++It) {
      const QString& Translated = Windows.Texts[It.key()];
      if (It.value().isEmpty()) {
        QVERIFY2(Translated.isEmpty(), qPrintable(It.key()));
        continue;
      }
      QVERIFY2(!Translated.isEmpty(), qPrintable(It.key() + " is empty"));
      if (SameInEveryLanguage(It.key(), It.value())) continue;
      QVERIFY2(Translated != It.value(),
               qPrintable(It.key() + " is still in English: " + Translated));
    }
  }

  // The list chooser starts on the text files' filter, named in the run's
  // language, with the KVTML files' filter beside the form's own.
  void chooserStartsOnTextFiles_data() {
    Languages();
    QTest::newRow("en") << "en";
  }
  void chooserStartsOnTextFiles() {
    QFETCH(QString, Code);
    Install(Code);
    TWindows Windows(std::nullopt);
    QFileDialog* Dialog = Windows.DictionaryForm->OpenDialog();
    TFilterSeen Seen;
    Dialog->installEventFilter(&Seen);
    const TBoxAnswerer Reader({"Reject"});
    const std::string GameList = ExecutableFolder() + "/" + WordsFileName;
    ChooseStartUpWords(*Windows.MainForm, {GameList, TWordsSource::Game, Code.toStdString()},
                       GameList);
    QVERIFY2(Seen.Filter.endsWith("(*.txt)") && Seen.Filter != Seen.Filters.value(0),
             qPrintable(Seen.Filter));
    QCOMPARE(Seen.Filters.size(), 4);
    QVERIFY(Seen.Filters[2].endsWith("(*.kvtml)"));
    if (Code != "en") QVERIFY(!Seen.Filters[2].startsWith("KVTML files"));
  }

  void shownWhole_data() {
    Languages();
    QTest::newRow("en") << "en";
  }
  void shownWhole() {
    QFETCH(QString, Code);
    Install(Code);
    TPlayedWindows Played;
    TForm1& Form = *Played.Windows.MainForm;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    // The instructions first, then the game; at zoom 1, then at the zoom a
    // full 1920 x 1080 screen gives.
    for (const QSize Size : {Form.LayoutSize(), QSize(1920, 1050)}) {
      Form.resize(Size);
      QTRY_COMPARE(Form.size(), Size);
      Played.Windows.MainForm->Panel2->show();
      Form.PlayerPanel->hide();
      CheckWhole(&Form);
      CheckCreditLine(Form);
      Form.NewGameWithWord("CAT");
      CheckWhole(&Form);
      QTest::keyClicks(Form.Edit1, "cat");  // won: the outcome shows
      QVERIFY(!Form.DeadLbl->text().isEmpty());
      CheckWhole(&Form);
      Form.Levelbar->setValue(10);  // the longest labels of the level
      CheckWhole(&Form);
      Form.Levelbar->setValue(5);
      if (QTest::currentTestFailed()) qWarning() << "at zoom" << Form.Zoom().Factor;
    }
    QVERIFY(Form.Zoom().Factor > 1.5);
    Played.ShowComputerGame(TComputerState::Playing);
    CheckWhole(&Form);
    Played.ShowComputerGame(TComputerState::Ended);
    QVERIFY(!Form.DeadLbl->text().isEmpty());
    CheckWhole(&Form);
    CheckWhole(&Played.Length);
    CheckWhole(Played.Windows.WordDialog.get());
    CheckWhole(Played.Windows.ScoreDialog.get());
  }

  // A game in French by keys, as the player sees it and a screen reader
  // hears it, and its end shown whole.
  void frenchGameByKeys() {
    Install("fr");
    TWindows Windows{std::nullopt};
    TForm1& Form = *Windows.MainForm;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    Form.NewGameWithWord("ARBRE");
    QCOMPARE(Form.Edit1->accessibleDescription(),
             QString("Nouvelle partie\u00a0: un mot de 5 lettres, 10 erreurs permises."));
    QTest::keyClicks(Form.Edit1, "r");
    QCOMPARE(Form.WordLbl->text(), QString("_ R _ R _ "));
    QCOMPARE(Form.Edit1->accessibleDescription(),
             QString("R est dans le mot. vide R vide R vide."));
    QTest::keyClicks(Form.Edit1, "z");
    QCOMPARE(Form.MovesLeftLbl->text(), QString("Plus que 9 erreurs permises\u00a0!"));
    QCOMPARE(Form.Edit1->accessibleDescription(),
             QString("Z n'est pas dans le mot. Encore 9 erreurs permises."));
    QTest::keyClicks(Form.Edit1, "z");
    QCOMPARE(Form.Edit1->accessibleDescription(), QString("Z a déjà été proposée."));
    QTest::keyClicks(Form.Edit1, "5");
    QCOMPARE(Form.Edit1->accessibleDescription(), QString("5 n'est pas une lettre."));
    QTest::keyClicks(Form.Edit1, "abe");
    QCOMPARE(Form.WordLbl->text(), QString("A R B R E "));
    QCOMPARE(Form.DeadLbl->text(), QString("Votre chance vous vaut\nla grâce (pour cette fois)"));
    QVERIFY(Form.Edit1->accessibleDescription().endsWith(
        "Votre chance vous vaut la grâce (pour cette fois)."));
    QCOMPARE(Form.Guesseslbl->text(), QString("R, Z, A, B, E, "));
    CheckWhole(&Form);
    Form.Levelbar->setValue(10);
    QCOMPARE(Form.MaxLenLbl->text(), QString("Longueur max. 10"));
    CheckWhole(&Form);
  }

  // The dictionary's questions in the language, with Qt's own buttons.
  void dictionaryQuestions_data() {
    QTest::addColumn<QString>("Code");
    QTest::addColumn<QString>("Seen");
    QTest::newRow("en") << "en"
                        << "Overwrite words.dic? [&No &Yes]";
    QTest::newRow("fr") << "fr"
                        << "Remplacer words.dic\u00a0? [&Non &Oui]";
    QTest::newRow("de") << "de"
                        << "words.dic überschreiben? [&Ja &Nein]";
  }
  void dictionaryQuestions() {
    QFETCH(QString, Code);
    QFETCH(QString, Seen);
    Install(Code);
    // The box as it shows, its buttons' own texts, answered No.
    QStringList Shown;
    QTimer Reader;
    Reader.setInterval(10);
    connect(&Reader, &QTimer::timeout, [&Shown] {
      for (QWidget* Window : QApplication::topLevelWidgets()) {
        auto* Box = qobject_cast<QMessageBox*>(Window);
        if (!Box || !Box->isVisible()) continue;
        QStringList Buttons;
        for (const QAbstractButton* Button : Box->buttons()) Buttons << Button->text();
        Buttons.sort();
        Shown << Box->text() + " [" + Buttons.join(' ') + "]";
        Box->done(QMessageBox::No);
      }
    });
    Reader.start();
    TQtDicUI UI(nullptr, nullptr);
    QVERIFY(!UI.ConfirmYesNo("Overwrite words.dic?"));
    QCOMPARE(Shown, QStringList{Seen});
  }

  // Each translation holds the placeholders of its English text, every form
  // of a count has them, and none is left unfinished.
  void placeholdersKept_data() { Languages(); }
  void placeholdersKept() {
    QFETCH(QString, Code);
    QFile File(QStringLiteral(HANGMAN_TS_DIR "/hangman_%1.ts").arg(Code));
    QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable(File.fileName()));
    QXmlStreamReader Xml(&File);
    QString Source;
    int Messages = 0;
    while (!Xml.atEnd()) {
      if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (Xml.name() == u"TS") {
        QCOMPARE(Xml.attributes().value("language").toString(), Code);
      } else if (Xml.name() == u"source") {
        Source = Xml.readElementText();
        ++Messages;
      } else if (Xml.name() == u"translation") {
        QVERIFY2(Xml.attributes().value("type").isEmpty(), qPrintable("unfinished: " + Source));
        if (Xml.readNext() == QXmlStreamReader::Characters && !Xml.isWhitespace()) {
          const QString Text = Xml.text().toString();
          QCOMPARE(Placeholders(Text), Placeholders(Source));
        }
      } else if (Xml.name() == u"numerusform") {
        const QString Text = Xml.readElementText();
        QVERIFY2(!Text.isEmpty(), qPrintable(Source));
        QCOMPARE(Placeholders(Text), Placeholders(Source));
      }
    }
    QVERIFY2(!Xml.hasError(), qPrintable(Xml.errorString()));
    QVERIFY(Messages > 50);
  }

 private:
  static void Languages() {
    QTest::addColumn<QString>("Code");
    for (const std::string_view Code : TranslatedLanguages)
      QTest::newRow(std::string(Code).c_str()) << QString::fromLatin1(Code);
  }
  void Install(const QString& Code) {
    Installed = InstallTranslations(Code.toStdString(), QStringLiteral(HANGMAN_TRANSLATIONS_DIR));
  }

  TSilentSound Silent;
  TTexts English;
  std::vector<std::unique_ptr<QTranslator>> Installed;
};

QTEST_MAIN(TestTranslations)
#include "translations_test.moc"
