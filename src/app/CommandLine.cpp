#include "app/CommandLine.h"

#include "app/DataFolder.h"
#include "core/AppTitle.h"
#include "core/Version.h"

#include <QCommandLineParser>

namespace {

const QString kUsage =
    QStringLiteral("Usage: stadovar [--data DIR] [--import-jet FILE.mdb [--force]] "
                   "[--export-year YEAR FILE.pdf|FILE.xlsx] [--help] [--version]");

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments, const QString& programFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("%1: evidence nákupů, prodejů a výdajů chovatele zvířat.\n"
                       "A ledger of an animal breeder's purchases, sales and expenses.")
            .arg(AppTitle));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Složka dat (data.ini, data.mdb). / The folder of the ledger."),
        QStringLiteral("DIR"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Nápověda. / Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Verze a složka dat. / Shows the version "
                                                    "and the folder of the ledger."));
    const QCommandLineOption importJet(
        QStringLiteral("import-jet"),
        QStringLiteral("Převede databázi Jet (Access) do složky dat. / Imports a Jet database "
                       "into the folder of the ledger."),
        QStringLiteral("FILE"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Import nahradí i evidenci se záznamy, po její záloze. / The import "
                       "replaces a ledger that holds records, after backing it up."));
    const QCommandLineOption exportYear(
        QStringLiteral("export-year"),
        QStringLiteral("Uloží roční přehled roku do SOUBOR.pdf nebo sešit do SOUBOR.xlsx, bez "
                       "okna. / Writes the year's document (FILE.pdf) or workbook (FILE.xlsx), "
                       "without a window."),
        QStringLiteral("YEAR"));
    parser.addOptions({data, importJet, force, exportYear, help, version});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("S --export-year: kam se rok uloží. / With "
                                                "--export-year: the file to write."),
                                 QStringLiteral("[FILE]"));

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    // Only --export-year takes a file after its year.
    const qsizetype filesAllowed = parsed && parser.isSet(exportYear) ? 1 : 0;
    if (!parsed || parser.positionalArguments().size() > filesAllowed ||
        (filesAllowed == 1 && parser.positionalArguments().isEmpty())) {
        line.action = Action::Fail;
        const QString why =
            !parser.errorText().isEmpty() ? parser.errorText()
            : parser.positionalArguments().size() > filesAllowed
                ? QStringLiteral("Unexpected argument '%1'.")
                      .arg(parser.positionalArguments().value(filesAllowed))
                : QStringLiteral("--export-year needs a file: FILE.pdf or FILE.xlsx.");
        line.text = QStringLiteral("stadovar: %1\n%2\n").arg(why, kUsage);
        return line;
    }
    if (parser.isSet(data))
        line.dataFolder = parser.value(data);
    line.force = parser.isSet(force);
    if (parser.isSet(importJet)) {
        line.action = Action::ImportJet;
        line.jetFile = parser.value(importJet);
    }
    if (parser.isSet(exportYear)) {
        line.action = Action::ExportYear;
        line.exportYear = parser.value(exportYear);
        line.exportFile = parser.positionalArguments().value(0);
    }
    if (parser.isSet(help)) {
        line.action = Action::Help;
        // Qt names the program after the application object, which there is none of yet.
        const QString qtHelp = parser.helpText();
        line.text = QStringLiteral("Usage: stadovar [options]") +
                    qtHelp.mid(qtHelp.indexOf(QLatin1Char('\n')));
    } else if (parser.isSet(version)) {
        line.action = Action::Version;
        const DataFolder folder =
            DataFolder::choose(line.dataFolder, programFolder, DataFolder::userDataFolder());
        line.text = QStringLiteral("%1 %2\nData: %3\n")
                        .arg(AppTitle, QString::fromUtf8(Version::Full), folder.path);
    }
    return line;
}
