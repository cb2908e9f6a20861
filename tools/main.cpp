// hangman-dict: makes and inspects the Hangman game's word lists from the
// command line. The commands are in commands.cpp, the parsing in cmdline.cpp.
#include <signal.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cmdline.h"
#include "commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Past a file-size limit a write then fails with EFBIG, which the save
  // reports and cleans up after, instead of the signal killing the tool.
  ::signal(SIGXFSZ, SIG_IGN);
  try {
    const TCommandLine Line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (Line.Help) {
      std::cout << UsageText;
      return ExitSuccess;
    }
    return RunCommand(Line, std::cout, std::cerr);
  } catch (const EUsageError& Error) {
    std::cerr << "hangman-dict: " << Error.what() << " (see hangman-dict --help)\n";
  } catch (const std::exception& Error) {  // EFileError names the file and the reason
    std::cerr << "hangman-dict: " << Error.what() << '\n';
  }
  return ExitError;
}
