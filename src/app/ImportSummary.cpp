/*
 * Builds the report of a finished Jet import, one line per copied table between a heading and the
 * place of the original file.
 */
#include "app/ImportSummary.h"

#include <QCoreApplication>
#include <QDir>

namespace {
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ImportSummary)
};
} // namespace

QString importSummaryText(const JetImport::Summary& summary)
{
    QStringList lines{Words::tr("Databáze ve formátu Jet byla převedena.")};
    // %Ln takes the row count and picks the plural form; arg() then fills in the table's name.
    for (const auto& [table, rows] : summary.copied)
        lines.append(Words::tr("Tabulka %1: %Ln řádků.", nullptr, int(rows)).arg(table));
    if (!summary.leftOut.isEmpty()) {
        lines.append(Words::tr("Nepřevedené tabulky, které program nezná: %1.")
                         .arg(summary.leftOut.join(QStringLiteral(", "))));
    }
    lines.append(Words::tr("Původní soubor je uložen jako %1.")
                     .arg(QDir::toNativeSeparators(summary.original)));
    return lines.join(QLatin1Char('\n'));
}
