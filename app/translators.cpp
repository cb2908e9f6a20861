// SPDX-License-Identifier: GPL-3.0-or-later
#include "translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "language.h"

QString TranslationsFolder(const std::string& ExeFolder) {
  const QString Exe = QFile::decodeName(ExeFolder.c_str());
  if (const QString Beside = Exe + "/translations"; QDir(Beside).exists()) return Beside;
  return QDir::cleanPath(Exe + "/" HANGMAN_TRANSLATIONS_FROM_APP);
}

std::vector<std::unique_ptr<QTranslator>> InstallTranslations(const std::string& Code,
                                                              const QString& Folder) {
  std::vector<std::unique_ptr<QTranslator>> Installed;
  if (Code.empty() || Code == EnglishCode) return Installed;
  const QString Name = QString::fromStdString(Code);
  QLocale::setDefault(QLocale(Name));
  const auto Install = [&Installed](const QString& File, const QString& Dir) {
    auto Translator = std::make_unique<QTranslator>();
    if (Translator->load(File, Dir) && QCoreApplication::installTranslator(Translator.get()))
      Installed.push_back(std::move(Translator));
  };
  Install("qtbase_" + Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  Install("hangman_" + Name, Folder);
  return Installed;
}
