// SPDX-License-Identifier: GPL-3.0-or-later
// hangman-dict: makes and inspects the Hangman game's word lists from the
// command line. The commands are in commands.cpp, the parsing in cmdline.cpp.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cliui.h"
#include "cmdline.h"
#include "commands.h"
#include "outbuf.h"
#include "usage.h"

namespace {

int Run(const std::vector<std::string>& Args, std::ostream& Out) {
  try {
    const TDictCommandLine Line = ParseCommandLine(Args);
    if (Line.Version) {
      Out << VersionText();
      return ExitSuccess;
    }
    if (Line.Help) {
      Out << UsageText(Line.HelpTopic);
      return ExitSuccess;
    }
    return RunCommand(Line, Out, std::cerr);
  } catch (const EUsageError& Error) {
    std::cerr << ToolMessage(std::string(Error.what()) +
                             "; try 'hangman-dict --help' for more information");
  } catch (const std::exception& Error) {  // EFileError names the file and the reason
    std::cerr << DictionaryMessage(Error.what());
  }
  return ExitError;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Past a file-size limit a write then fails with EFBIG, which the save
  // reports and cleans up after, instead of the signal killing the tool.
  ::signal(SIGXFSZ, SIG_IGN);
  TFdOutBuf OutBuf(STDOUT_FILENO);
  std::ostream Out(&OutBuf);
  const int Status = Run(std::vector<std::string>(argv + 1, argv + argc), Out);
  Out.flush();
  if (OutBuf.Error() == 0) return Status;
  // A reader that quit early (SIGPIPE ignored, or we would not be here) is no
  // news to anyone; any other failure is. Neither counts as success.
  if (OutBuf.Error() != EPIPE)
    std::cerr << ToolMessage(std::string("write error: ") + std::strerror(OutBuf.Error()));
  return ExitError;
}
