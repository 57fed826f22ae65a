#include "app/CommandLine.h"

#include "app/DataFolder.h"
#include "core/AppTitle.h"
#include "core/Version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

const QString kUsage =
    QStringLiteral("Použití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] "
                   "[--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]");

// Qt's parser words its failures in English before any translation can be loaded: they are said
// in Czech here, as the rest of the command line.
QString failureOf(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QStringLiteral("Neznámá volba '%1'.").arg(unknown.first());
    if (unknown.size() > 1)
        return QStringLiteral("Neznámé volby: %1.").arg(unknown.join(QStringLiteral(", ")));
    const QRegularExpressionMatch missing =
        QRegularExpression(QStringLiteral("^Missing value after '(.*)'\\.$"))
            .match(parser.errorText());
    if (missing.hasMatch())
        return QStringLiteral("Za volbou '%1' chybí její hodnota.").arg(missing.captured(1));
    return parser.errorText();
}

// The help as Qt lays it out, with its headings in Czech.
QString czechHelp(const QCommandLineParser& parser)
{
    // Qt names the program after the application object, which there is none of yet.
    QString help = parser.helpText();
    help = QStringLiteral("Použití: stadovar [volby]") + help.mid(help.indexOf(QLatin1Char('\n')));
    help.replace(QStringLiteral("\nOptions:\n"), QStringLiteral("\nVolby:\n"));
    help.replace(QStringLiteral("\nArguments:\n"), QStringLiteral("\nArgumenty:\n"));
    return help;
}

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
        QStringLiteral("SLOŽKA"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Nápověda. / Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Verze a složka dat. / Shows the version "
                                                    "and the folder of the ledger."));
    const QCommandLineOption importJet(
        QStringLiteral("import-jet"),
        QStringLiteral("Převede databázi Jet (Access) do složky dat. / Imports a Jet database "
                       "into the folder of the ledger."),
        QStringLiteral("SOUBOR"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Import nahradí i evidenci se záznamy, po její záloze. / The import "
                       "replaces a ledger that holds records, after backing it up."));
    const QCommandLineOption exportYear(
        QStringLiteral("export-year"),
        QStringLiteral("Uloží roční přehled roku do SOUBOR.pdf nebo sešit do SOUBOR.xlsx, bez "
                       "okna. / Writes the year's document (FILE.pdf) or workbook (FILE.xlsx), "
                       "without a window."),
        QStringLiteral("ROK"));
    parser.addOptions({data, importJet, force, exportYear, help, version});
    parser.addPositionalArgument(QStringLiteral("SOUBOR"),
                                 QStringLiteral("S --export-year: kam se rok uloží. / With "
                                                "--export-year: the file to write."),
                                 QStringLiteral("[SOUBOR]"));

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    // Only --export-year takes a file after its year.
    const qsizetype filesAllowed = parsed && parser.isSet(exportYear) ? 1 : 0;
    const bool both = parsed && parser.isSet(exportYear) && parser.isSet(importJet);
    if (!parsed || both || parser.positionalArguments().size() > filesAllowed ||
        (filesAllowed == 1 && parser.positionalArguments().isEmpty())) {
        line.action = Action::Fail;
        const QString why =
            !parsed ? failureOf(parser)
            : both  ? QStringLiteral("Volby --import-jet a --export-year nelze spojit, spusťte "
                                      "je jednu po druhé.")
            : parser.positionalArguments().size() > filesAllowed
                ? QStringLiteral("Nečekaný argument '%1'.")
                      .arg(parser.positionalArguments().value(filesAllowed))
                : QStringLiteral("--export-year potřebuje soubor: SOUBOR.pdf nebo SOUBOR.xlsx.");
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
        line.text = czechHelp(parser);
    } else if (parser.isSet(version)) {
        line.action = Action::Version;
        const DataFolder folder =
            DataFolder::choose(line.dataFolder, programFolder, DataFolder::userDataFolder());
        line.text = QStringLiteral("%1 %2\nData: %3\n")
                        .arg(AppTitle, QString::fromUtf8(Version::Full), folder.path);
    }
    return line;
}
