#include "app/ProgramFiles.h"

#include "core/AppError.h"
#include "data/FirstListing.h"

#include <QFileInfo>

ProgramFiles::ProgramFiles(const QString& programFolder)
    : settings(programFolder + QStringLiteral("data.ini"))
    , database(programFolder + QStringLiteral("data.mdb"))
{
}

void ProgramFiles::openAhead(const Clock& clock)
{
    // A database that is not there yet is made when the window first uses it: there is nothing to
    // read ahead in it, and a folder is not written to before the window shows.
    if (!QFileInfo::exists(database.filePath()))
        return;
    std::optional<SqlStatement> firstCount;
    try {
        firstCount = FirstListing::count(settings, clock);
    } catch (const SettingsError&) {
        // Settings that cannot be read are reported by the window's first activation, as every
        // other failure of the start is; the database opens ahead all the same.
    }
    database.openAhead(std::move(firstCount));
}
