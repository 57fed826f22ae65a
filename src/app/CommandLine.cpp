/*
 * Turns the argument list into a CommandLine value for the caller to act on; nothing is printed,
 * imported or exported here. parse() declares the options, lets QCommandLineParser read them and
 * checks the program's own rules before it takes over any option value. A refused line carries the
 * reason and the usage text, the reason coming from failureOf() when the parser itself gave up. On
 * an accepted line the later tests overwrite the action, so --help wins over --version and both
 * win over the commands.
 */
#include "app/CommandLine.h"

#include "app/DataFolder.h"
#include "core/AppTitle.h"
#include "core/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Gives the free functions here a tr(); translations are looked up under the context name
// CommandLine.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString usage()
{
    return Words::tr("Použití: stadovar [--data SLOŽKA] [--import-jet SOUBOR.mdb [--force]] "
                     "[--import-table SOUBOR [--kind DRUH] [--side N|P]] "
                     "[--export-year ROK SOUBOR.pdf|SOUBOR.xlsx] [--help] [--version]");
}

// Qt's translation of a language may leave its parser's failures English: they are said here in
// the program's words.
QString failureOf(const QCommandLineParser& parser)
{
    // Unknown options are looked at first because the parser lists them by name, so its message
    // need not be taken apart.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return Words::tr("Neznámá volba '%1'.").arg(unknown.first());
    if (unknown.size() > 1)
        return Words::tr("Neznámé volby: %1.").arg(unknown.join(QStringLiteral(", ")));
    // The parser's own words, in whatever language Qt's translation gave them, name the option.
    static const char* const parsersWords = "Missing value after '%1'.";
    // The translated sentence is cut at %1, each piece is escaped so that its full stop matches
    // only a full stop, and (.*) joins them again. From "Missing value after 'data'." the capture
    // is then data.
    QStringList around =
        QCoreApplication::translate("QCommandLineParser", parsersWords).split(QStringLiteral("%1"));
    for (QString& part : around)
        part = QRegularExpression::escape(part);
    const QRegularExpressionMatch missing =
        QRegularExpression(QLatin1Char('^') + around.join(QStringLiteral("(.*)")) +
                           QLatin1Char('$'))
            .match(parser.errorText());
    if (missing.hasMatch())
        return Words::tr("Za volbou '%1' chybí její hodnota.").arg(missing.captured(1));
    // A failure of another sort keeps the parser's own wording.
    return parser.errorText();
}

// The help as Qt lays it out, with its headings in the program's words.
QString helpText(const QCommandLineParser& parser)
{
    // Qt names the program after the path it was started by.
    QString help = parser.helpText();
    // Everything before the first line break is replaced; mid() starts at the break itself, so the
    // new line still ends with one.
    help = Words::tr("Použití: stadovar [volby]") + help.mid(help.indexOf(QLatin1Char('\n')));
    // The line breaks around the word limit the match to a heading on its own line. A heading that
    // Qt has already translated does not match and stays as it is.
    help.replace(QStringLiteral("\nOptions:\n"),
                 QLatin1Char('\n') + Words::tr("Volby:") + QLatin1Char('\n'));
    help.replace(QStringLiteral("\nArguments:\n"),
                 QLatin1Char('\n') + Words::tr("Argumenty:") + QLatin1Char('\n'));
    return help;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments, const QString& programFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("%1: evidence nákupů, prodejů a výdajů chovatele zvířat.").arg(AppTitle));
    const QCommandLineOption data(
        QStringLiteral("data"), Words::tr("Složka dat (data.ini, data.mdb)."), Words::tr("SLOŽKA"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Nápověda."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Verze a složka dat."));
    const QCommandLineOption importJet(QStringLiteral("import-jet"),
                                       Words::tr("Převede databázi Jet (Access) do složky dat."),
                                       Words::tr("SOUBOR"));
    const QCommandLineOption force(
        QStringLiteral("force"),
        Words::tr("Import nahradí i evidenci se záznamy, po její záloze."));
    const QCommandLineOption exportYear(
        QStringLiteral("export-year"),
        Words::tr("Uloží roční přehled roku do SOUBOR.pdf nebo sešit do SOUBOR.xlsx, bez okna."),
        Words::tr("ROK"));
    const QCommandLineOption importTable(
        QStringLiteral("import-table"),
        Words::tr("Načte záznamy z tabulky (CSV, .xlsx, .ods, .xls) podle jejího záhlaví; "
                  "záznamy, které už v evidenci jsou, vynechá."),
        Words::tr("SOUBOR"));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  Words::tr("S --import-table: druh všech řádků tabulky."),
                                  Words::tr("DRUH"));
    const QCommandLineOption side(
        QStringLiteral("side"),
        Words::tr("S --import-table: N (nákup) nebo P (prodej) pro všechny řádky tabulky."),
        QStringLiteral("N|P"));
    parser.addOptions({data, importJet, force, importTable, kind, side, exportYear, help, version});
    parser.addPositionalArgument(Words::tr("SOUBOR"),
                                 Words::tr("S --export-year: kam se rok uloží."),
                                 Words::tr("[SOUBOR]"));

    CommandLine line;
    // Unlike process(), parse() does not print a failure or end the program, so the reason can go
    // into line.text.
    const bool parsed = parser.parse(arguments);
    // Only --export-year takes a file after its year.
    const qsizetype filesAllowed = parsed && parser.isSet(exportYear) ? 1 : 0;
    // Counts the commands given: --import-jet together with --import-table makes 2, which is
    // refused below. After a failed parse the count is 0, and the parser's failure is the one
    // told.
    const int commands = parsed ? int(parser.isSet(exportYear)) + int(parser.isSet(importJet)) +
                                      int(parser.isSet(importTable))
                                : 0;
    const bool both = commands > 1;
    // Upper case comes first so that n counts as N. An empty value passes as no side given.
    const QString sideGiven = parsed ? parser.value(side).toUpper() : QString();
    const bool sideWrong = !sideGiven.isEmpty() && sideGiven != u"N" && sideGiven != u"P";
    // One file is required with --export-year and none is allowed otherwise. The year alone fails
    // for want of a file; with two files, value(1) names the second as unexpected; without
    // --export-year, value(0) names the first stray argument.
    if (!parsed || both || sideWrong || parser.positionalArguments().size() > filesAllowed ||
        (filesAllowed == 1 && parser.positionalArguments().isEmpty())) {
        line.action = Action::Fail;
        const QString why =
            !parsed ? failureOf(parser)
            : both  ? Words::tr("Volby --import-jet, --import-table a --export-year nelze "
                                 "spojit, spusťte je jednu po druhé.")
            : sideWrong
                ? Words::tr("--side je N (nákup) nebo P (prodej), ne '%1'.").arg(parser.value(side))
            : parser.positionalArguments().size() > filesAllowed
                ? Words::tr("Nečekaný argument '%1'.")
                      .arg(parser.positionalArguments().value(filesAllowed))
                : Words::tr("--export-year potřebuje soubor: SOUBOR.pdf nebo SOUBOR.xlsx.");
        // Both texts go in with one arg() call, so a %2 typed by the user inside the reason is not
        // taken for a placeholder.
        line.text = QStringLiteral("stadovar: %1\n%2\n").arg(why, usage());
        return line;
    }
    // Without --data the optional stays empty, which DataFolder::choose() takes as leave to look
    // further.
    if (parser.isSet(data))
        line.dataFolder = parser.value(data);
    line.force = parser.isSet(force);
    // At most one of the next three blocks runs, since two commands together were refused above.
    if (parser.isSet(importJet)) {
        line.action = Action::ImportJet;
        line.jetFile = parser.value(importJet);
    }
    if (parser.isSet(importTable)) {
        line.action = Action::ImportTable;
        line.tableFile = parser.value(importTable);
        line.tableKind = parser.value(kind);
        line.tableSide = sideGiven;
    }
    if (parser.isSet(exportYear)) {
        line.action = Action::ExportYear;
        line.exportYear = parser.value(exportYear);
        line.exportFile = parser.positionalArguments().value(0);
    }
    // Reached only after the checks, so --help beside an unknown option still fails. It replaces
    // the action of a command, whose other fields stay filled in.
    if (parser.isSet(help)) {
        line.action = Action::Help;
        line.text = helpText(parser);
    } else if (parser.isSet(version)) {
        line.action = Action::Version;
        // choose() only works out the path and creates nothing, so asking for the version leaves
        // the disk as it was.
        const DataFolder folder =
            DataFolder::choose(line.dataFolder, programFolder, DataFolder::userDataFolder());
        line.text = QStringLiteral("%1 %2\nData: %3\n")
                        .arg(AppTitle, QString::fromUtf8(Version::Full), folder.path);
    }
    return line;
}
