/*
 * Runs the Jet import as a command that ends with an exit status. The order matters: the folder is
 * prepared, the ledger is held, existing records are looked for and backed up, and only then is
 * the source file opened and imported. Each AppError on the way ends up as one line on standard
 * error.
 */
#include "app/JetCommand.h"

#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/DataFolder.h"
#include "app/ImportSummary.h"
#include "app/SingleInstance.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "io/JetImport.h"
#include "io/JetReader.h"
#include "ledger/KindTables.h"
#include "ledger/LedgerFile.h"
#include "ledger/Schema.h"
#include "safety/Backups.h"
#include "sqlite/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(JetCommand)
};

// Stops at the first table with a row. A missing file counts as no records, and the database is
// opened read-only and closed again on return.
bool holdsRecords(const QString& databasePath)
{
    if (!QFileInfo::exists(databasePath))
        return false;
    Database database(databasePath, Database::Access::ReadOnly);
    for (const QString& table : KindTables::userTables(database)) {
        if (database.integers(Schema::countRows(table)).at(0) > 0)
            return true;
    }
    return false;
}

} // namespace

int importJetFromCommandLine(const CommandLine& line, const DataFolder& folder)
{
    try {
        folder.prepare();
        // Lives until the try block ends, so it spans the check, the backup and the import.
        SingleInstance ledger(folder.path);
        if (!ledger.holdLedger()) {
            printLine(stderr, Words::tr("stadovar: Se složkou dat %1 právě pracuje spuštěný "
                                        "Stadovar; zavřete jej a import spusťte znovu.")
                                  .arg(QDir::toNativeSeparators(folder.path)));
            return EXIT_FAILURE;
        }
        const QString live = folder.path + QStringLiteral("data.mdb");
        Settings settings(folder.path + QStringLiteral("data.ini"));
        if (holdsRecords(live)) {
            if (!line.force) {
                printLine(stderr, Words::tr("stadovar: Složka dat %1 už obsahuje záznamy; import "
                                            "nic nezměnil. S volbou --force je nahradí, po "
                                            "jejich záloze.")
                                      .arg(QDir::toNativeSeparators(folder.path)));
                return EXIT_FAILURE;
            }
            // A backup that throws leaves the block before the import begins. The ledger object
            // ends with this block, so it is gone when importFile() writes to the folder.
            LedgerFile current(live);
            Backups(folder.path)
                .make(current, settings.filePath(), QDateTime::currentDateTime(),
                      {BackupManifest::Reason::BeforeConversion, {}});
        }
        JetReader jet(line.jetFile);
        // The import runs while the arguments are evaluated, so the summary is printed only once
        // it has succeeded.
        printLine(stdout, importSummaryText(
                              JetImport::importFile(jet, line.jetFile, folder.path, settings)));
        return EXIT_SUCCESS;
    } catch (const AppError& failure) {
        printLine(stderr, QStringLiteral("stadovar: ") + failure.message());
        return EXIT_FAILURE;
    }
}
