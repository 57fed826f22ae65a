/*
 * Picks the data folder of a start and checks that it can be used. choose() only looks and returns
 * a path with its source, while prepare() touches the disk and throws AppError with a text for the
 * user. Callers run prepare() before they open the ledger, since it also refuses an empty database
 * file.
 */
#include "app/DataFolder.h"

#include "core/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};

// Relative paths are resolved against the working directory. cleanPath() drops a trailing slash
// except for the root, so /data/ and /data both become /data/, and / does not become //. Callers
// rely on the ending when they append a file name directly.
QString withSeparator(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    return QDir::toNativeSeparators(clean.endsWith(QLatin1Char('/')) ? clean
                                                                     : clean + QLatin1Char('/'));
}

bool holdsALedger(const QString& folder)
{
    const QDir dir(folder);
    return QFileInfo::exists(dir.filePath(QStringLiteral("data.ini"))) ||
           QFileInfo::exists(dir.filePath(QStringLiteral("data.mdb")));
}

} // namespace

QString DataFolder::userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Stadovar");
}

DataFolder DataFolder::choose(const std::optional<QString>& commandLine,
                              const QString& programFolder, const QString& userData)
{
    // A folder given by the user is taken as it is, even when it holds no ledger yet.
    if (commandLine)
        return {withSeparator(*commandLine), Source::CommandLine};
    if (holdsALedger(programFolder))
        return {withSeparator(programFolder), Source::BesideTheProgram};
    return {withSeparator(userData), Source::UserData};
}

void DataFolder::prepare() const
{
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(path));
    const QFileInfo folder(path);
    // mkpath() also makes the missing parent folders; a plain file under that name makes it fail.
    if (!folder.isDir() && !QDir().mkpath(path))
        throw AppError(Words::tr("Složku dat %1 nelze vytvořit.").arg(shown));
    // A trial file tells what the folder's rights alone do not (a read-only medium, root).
    QTemporaryFile trial(QDir(path).filePath(QStringLiteral("stadovar-XXXXXX.tmp")));
    // open() really creates the file, and QTemporaryFile removes it when the function is left,
    // also by an exception.
    if (!trial.open())
        throw AppError(Words::tr("Do složky dat %1 nelze zapisovat.").arg(shown));
    const QFileInfo database(QDir(path).filePath(QStringLiteral("data.mdb")));
    // A missing database is accepted, as a new ledger starts that way; only one that exists with 0
    // bytes is refused.
    if (database.exists() && database.size() == 0) {
        throw AppError(
            Words::tr("Databáze %1 je prázdný soubor (0 bajtů), jaký zanechá plný disk nebo "
                      "nedokončené kopírování. Program ji neotevře, aby ji nevydával za "
                      "prázdnou evidenci. Zkopírujte na její místo soubor data.mdb ze zálohy "
                      "(složka %2), nebo ji odstraňte, chcete-li začít novou evidenci.")
                .arg(QDir::toNativeSeparators(database.filePath()),
                     QDir::toNativeSeparators(QDir(path).filePath(QStringLiteral("zalohy")))));
    }
}
