#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the program's texts: Czech, the language they are written in, Slovak or
// English, with Qt's own translation of the same language beside them and that language's way
// of writing numbers and dates. What the program stores (the ledger, its settings, its backups)
// is Czech in every language.
namespace Language {

// The first of the desktop's UI languages ("sk-SK", "en-GB", ...) that the program speaks;
// Czech when it speaks none of them.
QLocale::Language chosenFrom(const QStringList& uiLanguages);

// Installs the texts of a language for the application, in place of those installed before, and
// makes its locale the default one. Answers false when Qt's own translation of the language is
// not in the folder: Qt's dialogs then stay English, and a warning says so.
bool install(QCoreApplication& application, QLocale::Language language,
             const QString& qtTranslations);
// The desktop's language, with Qt's translations from where Qt keeps them.
void installDesktopLanguage(QCoreApplication& application);

} // namespace Language
