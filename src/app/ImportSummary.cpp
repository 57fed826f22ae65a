#include "app/ImportSummary.h"

#include <QDir>

QString importSummaryText(const JetImport::Summary& summary)
{
    QStringList lines{QStringLiteral("Databáze ve formátu Jet byla převedena.")};
    for (const auto& [table, rows] : summary.copied)
        lines.append(QStringLiteral("Tabulka %1: %2 řádků.").arg(table).arg(rows));
    if (!summary.leftOut.isEmpty()) {
        lines.append(QStringLiteral("Nepřevedené tabulky, které program nezná: %1.")
                         .arg(summary.leftOut.join(QStringLiteral(", "))));
    }
    lines.append(QStringLiteral("Původní soubor je uložen jako %1.")
                     .arg(QDir::toNativeSeparators(summary.original)));
    return lines.join(QLatin1Char('\n'));
}
