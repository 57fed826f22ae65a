#pragma once

#include <QString>

class Dialogs;

// The folder that a save dialog offers: the one where the user last saved an export, a PDF or a
// picture, kept for the next start in the user's configuration, or the home folder until then.
namespace OutputFolder {

// The path of a file of that name in the folder to offer.
QString suggest(const QString& fileName);
// Remembers the folder of a file the user has just saved.
void remember(const QString& savedPath);
// Asks where to save a table (a workbook or CSV), offering a file of that name in the folder to
// offer, and remembers the folder chosen; empty when cancelled.
QString askForTableFile(Dialogs& dialogs, const QString& fileName);

} // namespace OutputFolder
