// SPDX-License-Identifier: GPL-3.0-or-later
#include "unprivileged.h"

#include <unistd.h>

#include <filesystem>

#include "childcheck.h"

std::string AsUnprivileged(const std::string& Folder, const std::function<std::string()>& Check,
                           unsigned Seconds) {
  if (::geteuid() != 0) return RunInChild(Check, Seconds);
  constexpr uid_t Nobody = 65534;
  if (::lchown(Folder.c_str(), Nobody, Nobody) != 0) return "cannot give the folder away";
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder))
    if (::lchown(Entry.path().c_str(), Nobody, Nobody) != 0) return "cannot give a file away";
  return RunAsUser(Nobody, Nobody, {}, Check, Seconds);
}
