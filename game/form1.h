// SPDX-License-Identifier: GPL-3.0-or-later
// The main window around the rules of play: the level trackbar, "New Game",
// the letter box, the labels that show the game, the gallows picture drawn
// miss by miss, the beeps and the messages. The rules themselves (rules.h)
// are the window's base, so their fields read as Form1's own; each guess
// comes back from them as a value the window shows (ShowGuess) and words
// (guesswording.h). The computer's game (computergame.h) is shown through
// the few ShowComputer calls below and changes nothing else of the window.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computergame.h"
#include "gallows.h"
#include "rules.h"
#include "zoom.h"

class QComboBox;
class QFrame;
class TWordHelp;
class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QSlider;
class TImage;
class TLetterBand;

// The page the credit line along the bottom of the window opens.
inline constexpr char AboutUrl[] = "https://en.wikipedia.org/wiki/Hangman_(game)";

class TForm1 : public QWidget, public TGameRules {
  Q_OBJECT

 public:
  // Builds the window and does the start-up work: the pieces, the load of
  // HangmanWords.txt from the executable's folder, the clock seed, the level.
  explicit TForm1(QWidget* parent = nullptr);
  // The same with the words of WordsFile instead; with none, no list is
  // loaded now and the start-up loads one later with LoadWords.
  // (No default parent here, so that TForm1(nullptr) stays the one above.)
  TForm1(const std::optional<std::string>& WordsFile, QWidget* parent);
  ~TForm1() override;

  // Loads FileName into MainDic as the start-up does, its messages and
  // errors shown in boxes over the window; an empty name asks MainDic's UI
  // for a file.
  void LoadWords(const std::string& FileName);

  void LevelbarChange();
  void NewGameBtnClick();
  // A game as New Game starts one, on Word (a friend's, upper case) instead
  // of a word drawn: the Tricky level never switches it.
  void NewGameWithWord(const std::string& Word);
  // Applies one letter 'A'..'Z' and shows what it did; true while the game
  // goes on.
  bool ProcessGuess(char Letter);
  // Adds the pieces of one miss and draws them in Color.
  void DrawNextPiece(QColor Color);
  // One typed character; always left as 0, so nothing enters the box.
  void Edit1KeyPress(char32_t& Key);
  void StaticText1Click();
  // Shows and speaks the secret word's hint; the game goes on as before.
  void HintBtnClick();

  // The computer's game, shown from its side: a new game (the labels name
  // the computer's guesses, the letter box only shows them), the letter it
  // asks, what the player answered, the end.
  void ShowComputerGame(const TComputerGame& Game);
  void ShowComputerGuess(const TComputerGame& Game);
  void ShowComputerAnswer(const TGuessOutcome& Outcome);
  void ShowComputerEnd(const TComputerGame& Game);

  // The controls, owned by the window; each carries its name as objectName.
  QLabel* DeadLbl = nullptr;
  TImage* GallowsImage = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* MaxLenLbl = nullptr;
  QLabel* MaxMovesLbl = nullptr;
  QSlider* Levelbar = nullptr;
  QPushButton* NewGameBtn = nullptr;
  QFrame* Panel2 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QFrame* PlayerPanel = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* MovesLeftLbl = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* WordLbl = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Guesseslbl = nullptr;
  QLabel* StaticText1 = nullptr;
  // The letter keys under the layout, shown only where the window holds the
  // layout at zoom 1 and the band below it.
  TLetterBand* Band = nullptr;
  // The band's top row (form1band.cpp): the categories to play (filled by
  // whoever knows them; hidden while empty), the Hint key, and the line that
  // shows the hint and, at the end of a game, what the word meant.
  QComboBox* CategoryBox = nullptr;
  QPushButton* HintBtn = nullptr;
  QLabel* HintLbl = nullptr;

  std::vector<THPiece> Pieces;  // the figure, drawn PiecesDrawn at a time
  // What the words mean, told at the end of a game; null: nothing is added
  // to the game's own texts.
  const TWordHelp* WordHelp = nullptr;

  // The scale the window's content is drawn at: the largest at which the
  // whole layout, the longest texts included, fits the window.
  const TZoom& Zoom() const { return CurrentZoom; }
  // The window's size at zoom 1: the layout's own, or more where the fonts
  // at hand need it.
  QSize LayoutSize() const { return ZoomOneSize; }
  // The same with the band of letter keys below the layout: the least size
  // that shows the band, and the size the zoom counts from once it shows.
  QSize BandedSize() const;

 protected:
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void FormCreate(const std::optional<std::string>& WordsFile);
  // form1layout.cpp: the controls, in the order they are made.
  void BuildControls();
  void BuildLevelControls();
  void BuildInstructions();
  void BuildPlayerPanel();
  void BuildCreditLine();
  void BuildBand();
  void BuildBandControls();
  // The Hint key on where the game in play has a hint it may give.
  void ShowHintKey();
  void StartBandHint();
  // What the band's line says at the end of the player's game (the win's
  // meaning, whether a hint was used); empty where the band is not shown.
  QString ShowBandEnd(const TGuessOutcome& Outcome);
  bool HoldsBand(QSize Size) const;
  // The zoom of the window maximised on its screen, before it is shown.
  qreal OpeningZoom() const;
  void FitToDesktop();
  void RecordLayout();
  // Lays the window out at the zoom its size gives.
  void FitLayout();
  // Returns where the layout begins.
  int LayOut(const TZoom& Zoom);
  void BoundMinimumSize();
  void PlaceStaticText1();
  // Where the window shows what a key typed did, whatever it was.
  void ShowGuess(char Letter, const TGuessOutcome& Outcome);
  // The word and the mistakes left as a guess leaves them, and the pieces it
  // drew: what a guess shows, whoever guessed.
  void ShowPlay(const TGuessOutcome& Outcome);
  void ShowWord(std::string_view Pattern);
  void ShowGuesses(std::string_view Guesses);
  void ShowMistakesLeft(int Count);
  void DrawPieces(int FirstPiece, int Count, QColor Color);
  // The panel shown, the figure, the guesses and the outcome cleared, the
  // word shown.
  void ShowGameStart(std::string_view Pattern);
  void ShowNewGame(int Length);
  void EndGame();
  // The picture emptied, and told to screen readers as Drawn pieces drawn.
  void ClearPicture();
  void DescribePicture(int Drawn);

  bool Fits(const QRect& Extent) const;

  TZoomedLayout Layout;
  TZoom CurrentZoom;
  QSize ZoomOneSize;
  // The last layout that fitted at the zoom the window's size asked for, with
  // where it began and where its controls reached.
  struct TFitted {
    qreal Zoom;
    int Left;
    QRect Extent;
    bool Banded;
  };
  std::optional<TFitted> Fitted;
  // Whose mistakes the window shows: the computer's once its game began.
  bool ComputerGuesses = false;
  // The hint of the word in play, found as its game began, and whether the
  // player asked for it.
  QString GameHint;
  bool HintUsed = false;
};

extern TForm1* Form1;
