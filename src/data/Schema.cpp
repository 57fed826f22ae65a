/*
 * Builds the SQL text that creates, counts and drops tables; nothing is run here. Column lists are
 * arrays of TextColumn that columns() turns into definitions, and kind names pass through
 * quoteIdentifier() because they may hold spaces or quotes.
 */
#include "data/Schema.h"

#include "core/FieldLimits.h"
#include "data/SqlIdentifier.h"

#include <QStringList>

namespace Schema {

namespace {

struct TextColumn {
    const char* name;
    int length;
};

// An auto-numbered ID and text columns, each refusing a value longer than it holds.
template <typename TextColumns> QString columns(const TextColumns& textColumns)
{
    QStringList definitions{QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT")};
    for (const TextColumn& column : textColumns) {
        // SQLite does not enforce the length in CHAR(n), so the CHECK does it. length() counts
        // characters, not bytes, and a NULL passes.
        definitions.append(QStringLiteral("%1 CHAR(%2) CHECK (length(%1) <= %2)")
                               .arg(QLatin1String(column.name))
                               .arg(column.length));
    }
    // The leading space lets the list follow a table name directly.
    return QStringLiteral(" (") + definitions.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// Returns two statements in one string, so the caller has to run it as a script.
QString deliveredTables()
{
    const TextColumn material[] = {{"Druh", FieldLimits::Text},
                                   {"Kc", FieldLimits::Text},
                                   {"Poznamka", FieldLimits::Long},
                                   {"Rok", FieldLimits::Text}};
    const TextColumn contacts[] = {{"Prijmeni", FieldLimits::Text}, {"Jmeno", FieldLimits::Text},
                                   {"Adresa", FieldLimits::Long},   {"Telefon", FieldLimits::Text},
                                   {"Mobil", FieldLimits::Text},    {"Email", FieldLimits::Text}};
    return QStringLiteral("CREATE TABLE Material") + columns(material) +
           QStringLiteral("; CREATE TABLE Adresar") + columns(contacts) + QLatin1Char(';');
}

namespace {
// One array serves both the table's definition and the list of names, which keeps their order the
// same.
constexpr TextColumn kKindColumns[] = {
    {"Datum", FieldLimits::Text},        {"Ks", FieldLimits::Text},
    {"Cena_Ks", FieldLimits::Text},      {"Cena_celkem", FieldLimits::Text},
    {"Identifikace", FieldLimits::Text}, {"Poznamka", FieldLimits::Long},
    {"Sekce", FieldLimits::Text},        {"Rok", FieldLimits::Text}};
} // namespace

// Without IF NOT EXISTS, so creating a kind over an existing table fails.
QString createKindTable(const QString& kindName)
{
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(kindName) + columns(kKindColumns);
}

// Leaves out ID; callers that copy whole records add it.
QStringList kindColumnNames()
{
    QStringList names;
    for (const TextColumn& column : kKindColumns)
        names.append(QLatin1String(column.name));
    return names;
}

QString countRows(const QString& table)
{
    return QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table);
}

// A table that is already gone is no error here.
QString dropKindTable(const QString& kindName)
{
    return QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(kindName);
}

} // namespace Schema
