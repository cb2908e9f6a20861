// SPDX-License-Identifier: GPL-3.0-or-later
// The game's texts in the language of the run: its own translation
// (hangman_CODE.qm) and Qt's (qtbase_CODE.qm, the message boxes' buttons),
// installed in the application before any window is made.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

// Where the game's translations are: translations/ beside the executable in
// the build tree, else the package's share folder as installed relative to it.
QString TranslationsFolder(const std::string& ExeFolder);

// Installs the translations of Code ("fr", "pt_BR") from Folder and Qt's
// own, and makes Code the default locale; English installs none. The
// translators must live as long as the windows: the caller keeps them.
// Missing files leave those texts in English.
std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const std::string& Code,
                                                              const QString& Folder);
