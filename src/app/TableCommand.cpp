/*
 * Brings a table into the ledger from the command line: it checks that the data folder has a
 * ledger, makes sure no running window holds it, maps the table's columns, makes a backup and then
 * imports the rows. Each refusal is thrown as an AppError and ends in the one catch, which prints
 * it on standard error and answers a failing exit status. The mapping is settled before the
 * backup, so a table refused for its header costs no backup.
 */
#include "app/TableCommand.h"

#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/DataFolder.h"
#include "app/SingleInstance.h"
#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "io/TableImport.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"
#include "safety/Backups.h"
#include "widgets/ImportWords.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace {

// Gives the free functions below a tr() with the context TableCommand, as they belong to no
// QObject class.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(TableCommand)
};

// Fails with words the command prints.
[[noreturn]] void refuse(const QString& why)
{
    throw AppError(why);
}

// Starts from the columns the titles suggest and lets the command line override them. A kind or
// side given there drops that column and serves as one fixed value for the whole table.
TableColumns::Mapping mappingOf(const CommandLine& line, const TableImport::Header& header,
                                Ledger& ledger)
{
    using Field = TableColumns::Field;
    TableColumns::Mapping mapping = TableColumns::proposed(header.titles);
    if (!line.tableKind.isEmpty()) {
        // Spaces become underscores before the lookup, so "kozy mlade" is sought as "kozy_mlade".
        // The name the ledger answers with, not the typed one, goes into the mapping.
        const std::optional<QString> kind =
            ledger.kindNamed(QString(line.tableKind).replace(' ', '_'));
        if (!kind)
            refuse(Words::tr("Druh %1 v evidenci není.").arg(KindName::capitals(line.tableKind)));
        mapping[Field::Kind] = TableColumns::kNone;
        mapping.fixedKind = *kind;
    }
    if (!line.tableSide.isEmpty()) {
        mapping[Field::Side] = TableColumns::kNone;
        mapping.fixedSide = line.tableSide;
    } else if (mapping[Field::Side] == TableColumns::kNone) {
        // A table without a side holds purchases, as the records section shows them first.
        mapping.fixedSide = RecordScope::Purchases;
    }
    // Tested last, with the overrides and the default side in place, so that the refusal names
    // just the fields still missing.
    if (!mapping.isComplete()) {
        refuse(Words::tr("V záhlaví tabulky %1 chybí sloupec pro: %2. Nic nebylo načteno.")
                   .arg(QDir::toNativeSeparators(line.tableFile),
                        ImportWords::fieldNames(mapping.missing())));
    }
    return mapping;
}

} // namespace

int importTableFromCommandLine(const CommandLine& line, const DataFolder& folder)
{
    try {
        const QString database = folder.path + QStringLiteral("data.mdb");
        if (!QFileInfo::exists(database))
            refuse(Words::tr("Ve složce %1 není evidence (data.mdb).")
                       .arg(QDir::toNativeSeparators(folder.path)));
        // Declared before the ledger is opened and so destroyed after it: the hold spans the
        // backup and the whole import.
        SingleInstance instance(folder.path);
        if (!instance.holdLedger()) {
            refuse(Words::tr("Se složkou dat %1 právě pracuje spuštěný Stadovar; zavřete jej a "
                             "načtení spusťte znovu.")
                       .arg(QDir::toNativeSeparators(folder.path)));
        }
        Settings settings(folder.path + QStringLiteral("data.ini"));
        LedgerFile file(database);
        // The import is one transaction: in SQLite's own small cache its new pages go to the file
        // as they fill it, instead of the window's large cache holding a table's worth of them.
        file.execute(QStringLiteral("PRAGMA cache_size = -2000"));
        Ledger ledger(file, settings);
        const TableImport::Header header = TableImport::headerOf(line.tableFile);
        const TableColumns::Mapping mapping = mappingOf(line, header, ledger);
        Backups(folder.path)
            .make(file, settings.filePath(), QDateTime::currentDateTime(),
                  {BackupManifest::Reason::BeforeTableImport, {}});
        const TableImport::Summary summary = TableImport::importRows(
            line.tableFile, header, mapping, ledger,
            ImportWords::takenBackText(QFileInfo(line.tableFile).fileName()));
        printLine(stdout, ImportWords::summaryText(summary));
        return EXIT_SUCCESS;
    } catch (const AppError& failure) {
        printLine(stderr, QStringLiteral("stadovar: ") + failure.message());
        return EXIT_FAILURE;
    }
}
