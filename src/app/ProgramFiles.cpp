#include "app/ProgramFiles.h"

#include <QFileInfo>

ProgramFiles::ProgramFiles(const QString& programFolder, Database::Access access)
    : settings(programFolder + QStringLiteral("data.ini"))
    , database(programFolder + QStringLiteral("data.mdb"), access)
{
}

void ProgramFiles::openAhead()
{
    // A database that is not there yet is made when the window first uses it: there is nothing to
    // read ahead in it, and a folder is not written to before the window shows.
    if (QFileInfo::exists(database.filePath()))
        database.openAhead();
}
