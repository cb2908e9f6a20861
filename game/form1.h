// The main window and the rules of play: the level trackbar, "New Game", the
// letter box, the gallows picture drawn miss by miss, and the Tricky level
// (10) that keeps switching the secret word away from the letters guessed.
#pragma once

#include <QColor>
#include <QWidget>
#include <bitset>
#include <random>
#include <string>
#include <vector>

#include "gallows.h"

class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QSlider;
class TImage;
enum class TGuessOutcome;

// The page the credit line along the bottom of the window opens.
inline constexpr char AboutUrl[] = "https://en.wikipedia.org/wiki/Hangman_(game)";

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and does the start-up work: the pieces, the load of
  // HangmanWords.txt from the executable's folder, the clock seed, the level.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  void LevelbarChange();
  void NewGameBtnClick();
  // Applies one letter 'A'..'Z'; true while the game goes on.
  bool ProcessGuess(char Letter);
  void DrawNextPiece(QColor Color);
  // One typed character; always left as 0, so nothing enters the box.
  void Edit1KeyPress(char32_t& Key);
  void StaticText1Click();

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

  // The game.
  std::string SecretWord;  // upper case
  std::bitset<256> Guessed;
  int MaxMistakes = 10;
  int MaxWordSize = 5;
  int MistakesLeft = 0;
  std::vector<std::string> Candidates;  // upper case, for the Tricky level
  std::vector<THPiece> Pieces;
  int PiecesDrawn = 0;
  std::mt19937 Random;  // seeded from the clock; tests seed it again

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void FormCreate();
  void BuildControls();  // form1layout.cpp
  void PlaceStaticText1();
  int RandomBelow(int n);  // uniform in 0 .. n-1; 0 when n <= 0
  void LoadWords();
  void ShowMessage(const QString& Text);
  void ClearPicture();
  void DescribePicture();
  void EndGame();
  // Tells the player, through the letter box, what a letter typed did.
  void AnnounceGuess(char Letter, TGuessOutcome Outcome);
};

extern TForm1* Form1;
