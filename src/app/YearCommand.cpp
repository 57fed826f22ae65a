/*
 * Writes one year of the ledger as a PDF or an xlsx workbook without a window.
 * exportYearFromCommandLine sets up Qt's graphics and the language, then calls writeYear, which
 * checks the ledger, the year and the file's ending before it opens the database and computes the
 * figures. A failure travels as an AppError to the one catch, so the success line is printed only
 * after writeYear has returned.
 */
#include "app/YearCommand.h"

#include "app/CommandLine.h"
#include "app/CommandOutput.h"
#include "app/DataFolder.h"
#include "app/Language.h"
#include "core/AppError.h"
#include "core/Clock.h"
#include "core/KindName.h"
#include "core/OutputFile.h"
#include "core/Settings.h"
#include "core/WriteFailure.h"
#include "ledger/KindTables.h"
#include "ledger/StatisticsFigures.h"
#include "sqlite/Database.h"
#include "stats/YearReport.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(YearCommand)
};

void writeYear(const CommandLine& line, const DataFolder& folder)
{
    const QString database = folder.path + QStringLiteral("data.mdb");
    if (!QFileInfo::exists(database))
        throw AppError(Words::tr("Ve složce %1 není evidence (data.mdb).")
                           .arg(QDir::toNativeSeparators(folder.path)));
    OutputFile::protectLedger(folder.path);
    Settings settings(folder.path + QStringLiteral("data.ini"));
    // The year is compared as text, so it must be spelled just as the settings list it.
    if (!settings.years().contains(line.exportYear))
        throw AppError(Words::tr("Rok %1 v evidenci není; roky evidence: %2.")
                           .arg(line.exportYear, settings.years().join(QStringLiteral(", "))));
    const QString& target = line.exportFile;
    // The ending alone picks the format, in any letter case: "rok.XLSX" gives a workbook,
    // "rok.pdf" a document, and "rok.txt" is refused before the database is opened.
    const bool workbook = target.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive);
    if (!workbook && !target.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        throw AppError(Words::tr("Soubor %1 musí končit .pdf (dokument) nebo .xlsx (sešit).")
                           .arg(QDir::toNativeSeparators(target)));
    // A journal left by a program that was killed is rolled back by the first reader, which
    // needs to write for it: the export reads through a connection that may. The year is read
    // through once, in memory that does not grow with the ledger.
    const bool journalLeft = QFileInfo(database + QStringLiteral("-journal")).size() > 0;
    // QFileInfo::size() is 0 for a missing file, so an absent journal and an empty one both lead
    // to ReadThrough.
    Database ledger(database,
                    journalLeft ? Database::Access::ReadWrite : Database::Access::ReadThrough);
    const QStringList kinds = KindTables::withTables(ledger, settings.kinds());
    // Runs parallel to kinds: a caption belongs to the kind at the same index, so neither list may
    // be sorted or filtered alone.
    QStringList captions;
    for (const QString& kind : kinds)
        captions.append(KindName::capitals(kind));
    const YearFigures figures = computeYearFigures(ledger, kinds, line.exportYear);
    if (workbook) {
        YearReport::writeWorkbook(target, ledger, kinds, captions, line.exportYear, figures);
        return;
    }
    const PagedReport::Document pages = YearReport::layOut(ledger, kinds, captions, line.exportYear,
                                                           figures, SystemClock().todayText());
    // writePdf tells a failure by its return value. Left untested, it would let the caller
    // announce a file that was not written.
    if (!PagedReport::writePdf(pages, target, YearReport::title(line.exportYear)))
        failToWrite(target);
}

} // namespace

// Builds its own application object, so no other one may exist when this is called.
int exportYearFromCommandLine(const CommandLine& line, const DataFolder& folder, int argc,
                              char* argv[])
{
    // The document's fonts need Qt's graphics, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // above it; a value the user has set is kept.
    QGuiApplication application(argc, argv);
    Language::installDesktopLanguage(application);
    // Only an AppError becomes an exit status here; another exception would pass to the caller.
    try {
        writeYear(line, folder);
    } catch (const AppError& failure) {
        printLine(stderr, QStringLiteral("stadovar: ") + failure.message());
        return EXIT_FAILURE;
    }
    printLine(stdout, Words::tr("Rok %1 je uložen do souboru %2.")
                          .arg(line.exportYear, QDir::toNativeSeparators(line.exportFile)));
    return EXIT_SUCCESS;
}
