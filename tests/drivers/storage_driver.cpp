// Runs the program's own storage steps on a program folder, for tests that need another process:
//   storage_driver years FOLDER FIRST COUNT   adds the years FIRST .. FIRST+COUNT-1
//   storage_driver churn FOLDER SEED          adds and removes kinds, saves records and expenses
//                                             until it is killed, and after each step that
//                                             returned appends a line to FOLDER/journal.txt
//                                             (before a removal: it may take records with it),
//                                             and backs the folder up now and then
//   storage_driver restore FOLDER A B         restores the backups A and B in turn until it is
//                                             killed
//   storage_driver safety FOLDER SEED         saves a record of the kind Koza, then backs the
//                                             ledger up as a close does, a day later each time
//                                             (so that old backups are pruned), or restores one
//                                             of the listed backups, until it is killed
//   storage_driver convert FOLDER             converts a Jet ledger of the kind Koza into the
//                                             folder again and again, until it is killed
// and single steps, each made once as a window makes it, for kills at each of their calls:
//   storage_driver remove-kind FOLDER KIND    backs up and removes a kind, as the kinds dialog
//   storage_driver restore-one FOLDER NAME    restores a backup, as the window "Zálohy"
//   storage_driver workbook FILE ROWS         writes a workbook of that many rows over FILE
//   storage_driver back-up FOLDER             backs the ledger up by hand, copying the backup to
//                                             the second place the folder names
//   storage_driver import-table FOLDER TABLE KIND
//                                             brings a table's records into the kind, as
//                                             stadovar --import-table
#include "MemoryJetSource.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "io/JetImport.h"
#include "io/TableImport.h"
#include "io/TableWriter.h"
#include "ledger/KindStore.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"
#include "ledger/MaterialQueries.h"
#include "ledger/RecordQueries.h"
#include "ledger/RemovalHistory.h"
#include "safety/Backups.h"
#include "safety/LedgerSafety.h"
#include "sqlite/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

class Journal {
public:
    explicit Journal(const QString& path)
        : m_file(path)
    {
        m_file.open(QIODevice::Append);
    }
    // A step is written down only once it returned, and reaches the disk before the next one.
    void note(const QString& line)
    {
        m_file.write((line + QLatin1Char('\n')).toUtf8());
        m_file.flush();
        ::fsync(m_file.handle());
    }

private:
    QFile m_file;
};

void addYears(const QString& folder, int first, int count)
{
    Settings settings(folder + QStringLiteral("/data.ini"));
    for (int year = first; year < first + count; ++year)
        settings.addYear(QString::number(year));
}

[[noreturn]] void churn(const QString& folder, quint32 seed)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    KindStore kinds(database, settings);
    Journal journal(folder + QStringLiteral("/journal.txt"));
    QRandomGenerator random(seed);
    // What the program does when it starts.
    settings.removeLeftovers();
    kinds.reconcile();
    for (qint64 step = 0;; ++step) {
        const QStringList listed = settings.kinds();
        const int choice = int(random.bounded(10));
        const QString marker = QStringLiteral("%1-%2").arg(seed).arg(step);
        const QString year = QString::number(2000 + random.bounded(5));
        try {
            if (choice < 2 || listed.isEmpty()) {
                const QString kind = QStringLiteral("Druh%1").arg(random.bounded(6));
                if (listed.contains(kind))
                    continue;
                kinds.add(kind);
                journal.note(QStringLiteral("add ") + kind);
            } else if (choice == 2) {
                // Written down before: a kill during the removal may have taken the records.
                const QString kind = listed[int(random.bounded(qsizetype(listed.size())))];
                journal.note(QStringLiteral("removing ") + kind);
                RemovalHistory().removeKind(database, settings, kind);
            } else if (choice < 8) {
                // As the records entry saves: the year first, then the record.
                const QString kind = listed[int(random.bounded(qsizetype(listed.size())))];
                settings.addYear(year);
                database.execute(RecordQueries::insert(kind),
                                 {QStringLiteral("1.1.") + year, QStringLiteral("1"),
                                  QStringLiteral("10"), QStringLiteral("10"), marker, QString(),
                                  QStringLiteral("N"), year});
                journal.note(QStringLiteral("record %1 %2 %3").arg(kind, marker, year));
            } else if (random.bounded(4) == 0) {
                const Backups::Entry made = Backups(folder).make(database, settings.filePath(),
                                                                 QDateTime::currentDateTime());
                journal.note(QStringLiteral("backup ") + made.name);
            } else {
                settings.addYear(year);
                database.execute(MaterialQueries::insert,
                                 {QStringLiteral("seno"), QStringLiteral("10"), marker, year});
                journal.note(QStringLiteral("expense %1 %2").arg(marker, year));
            }
        } catch (const AppError& failure) {
            std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
        }
    }
}

[[noreturn]] void restoreInTurn(const QString& folder, const QStringList& names)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    const Backups backups(folder);
    QList<Backups::Entry> chosen;
    for (const Backups::Entry& entry : backups.list()) {
        if (names.contains(entry.name))
            chosen.append(entry);
    }
    for (qint64 turn = 0;; ++turn)
        backups.restore(chosen[int(turn % chosen.size())], database, settings, QString());
}

[[noreturn]] void keepSafe(const QString& folder, quint32 seed)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    LedgerSafety safety(database, settings);
    QRandomGenerator random(seed);
    QDateTime now(QDate(2006, 1, 1).addDays(qint64(seed) * 400), QTime(12, 0));
    for (qint64 step = 0;; ++step) {
        try {
            database.execute(RecordQueries::insert(QStringLiteral("Koza")),
                             {QStringLiteral("1.1.2006"), QStringLiteral("1"), QStringLiteral("10"),
                              QStringLiteral("10"), QString::number(step), QString(),
                              QStringLiteral("N"), QStringLiteral("2006")});
            now = now.addDays(1);
            const QList<Backups::Entry> made = safety.backups().list();
            if (!made.isEmpty() && random.bounded(4) == 0)
                safety.restore(made[int(random.bounded(qsizetype(made.size())))], now);
            else
                safety.backUp(now);
        } catch (const AppError& failure) {
            std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
        }
    }
}

[[noreturn]] void convertAgain(const QString& folder)
{
    Settings settings(folder + QStringLiteral("/data.ini"));
    const QStringList columns{
        QStringLiteral("ID"),       QStringLiteral("Datum"),       QStringLiteral("Ks"),
        QStringLiteral("Cena_Ks"),  QStringLiteral("Cena_celkem"), QStringLiteral("Identifikace"),
        QStringLiteral("Poznamka"), QStringLiteral("Sekce"),       QStringLiteral("Rok")};
    for (qint64 turn = 0;; ++turn) {
        MemorySource source;
        source.add(QStringLiteral("Material"),
                   {{QStringLiteral("ID"), QStringLiteral("Druh"), QStringLiteral("Kc"),
                     QStringLiteral("Poznamka"), QStringLiteral("Rok")},
                    {}});
        MemorySource::Table koza{columns, {}};
        for (int row = 1; row <= 500; ++row)
            koza.rows.append({QString::number(row), QStringLiteral("1.1.2006"), QStringLiteral("1"),
                              QStringLiteral("10"), QStringLiteral("10"), QString::number(turn),
                              QString(), QStringLiteral("N"), QStringLiteral("2006")});
        source.add(QStringLiteral("Koza"), koza);
        try {
            JetImport::importFile(source, folder + QStringLiteral("/evidence.mdb"),
                                  folder + QLatin1Char('/'), settings);
        } catch (const AppError& failure) {
            std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
        }
    }
}

void removeKind(const QString& folder, const QString& kind)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    LedgerSafety safety(database, settings);
    safety.tryBackUp(QDateTime::currentDateTime(),
                     {BackupManifest::Reason::BeforeKindRemoval, kind});
    Ledger(database, settings).removeKind(kind);
}

void restoreOne(const QString& folder, const QString& name)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    LedgerSafety safety(database, settings);
    for (const Backups::Entry& entry : safety.backups().list()) {
        if (entry.name == name)
            safety.restore(entry, QDateTime::currentDateTime());
    }
}

void writeWorkbook(const QString& path, int rows)
{
    TableWriter::write(
        path,
        {{QStringLiteral("Označení"), TableFile::Column::Kind::Text},
         {QStringLiteral("Ks"), TableFile::Column::Kind::Count}},
        [rows](const TableFile::RowSink& sink) {
            for (int row = 0; row < rows; ++row)
                TableFile::sendTexts(sink, {QStringLiteral("K-%1").arg(row), QStringLiteral("1")});
        });
}

void backUp(const QString& folder)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    LedgerSafety safety(database, settings);
    database.execute(RecordQueries::insert(QStringLiteral("Koza")),
                     {QStringLiteral("1.1.2006"), QStringLiteral("1"), QStringLiteral("10"),
                      QStringLiteral("10"), QString(), QString(), QStringLiteral("N"),
                      QStringLiteral("2006")});
    safety.backUp(QDateTime::currentDateTime(), {BackupManifest::Reason::ByHand, {}});
}

// Brings a table's records into the kind as the command line does, in one step that undo takes
// back.
void importTable(const QString& folder, const QString& table, const QString& kind)
{
    LedgerFile database(folder + QStringLiteral("/data.mdb"));
    Settings settings(folder + QStringLiteral("/data.ini"));
    Ledger ledger(database, settings);
    const TableImport::Header header = TableImport::headerOf(table);
    TableColumns::Mapping mapping = TableColumns::proposed(header.titles);
    mapping.fixedKind = kind;
    mapping.fixedSide = RecordScope::Purchases;
    TableImport::importRows(table, header, mapping, ledger, QStringLiteral("Vráceno načtení"));
}

// Runs one step; what it raises is told, as a window tells it.
int step(const std::function<void()>& made)
{
    try {
        made();
        return 0;
    } catch (const AppError& failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.message()));
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("years")) {
        addYears(arguments[2], arguments[3].toInt(), arguments[4].toInt());
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == QLatin1String("churn"))
        churn(arguments[2], arguments[3].toUInt());
    if (arguments.size() == 5 && arguments[1] == QLatin1String("restore"))
        restoreInTurn(arguments[2], arguments.mid(3));
    if (arguments.size() == 4 && arguments[1] == QLatin1String("safety"))
        keepSafe(arguments[2], arguments[3].toUInt());
    if (arguments.size() == 3 && arguments[1] == QLatin1String("convert"))
        convertAgain(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("remove-kind"))
        return step([&] { removeKind(arguments[2], arguments[3]); });
    if (arguments.size() == 4 && arguments[1] == QLatin1String("restore-one"))
        return step([&] { restoreOne(arguments[2], arguments[3]); });
    if (arguments.size() == 4 && arguments[1] == QLatin1String("workbook"))
        return step([&] { writeWorkbook(arguments[2], arguments[3].toInt()); });
    if (arguments.size() == 3 && arguments[1] == QLatin1String("back-up"))
        return step([&] { backUp(arguments[2]); });
    if (arguments.size() == 5 && arguments[1] == QLatin1String("import-table"))
        return step([&] { importTable(arguments[2], arguments[3], arguments[4]); });
    std::fprintf(stderr,
                 "usage: storage_driver years FOLDER FIRST COUNT | churn FOLDER SEED"
                 " | restore FOLDER A B | safety FOLDER SEED | convert FOLDER"
                 " | remove-kind FOLDER KIND | restore-one FOLDER NAME"
                 " | workbook FILE ROWS | back-up FOLDER | import-table FOLDER TABLE KIND\n");
    return 2;
}
