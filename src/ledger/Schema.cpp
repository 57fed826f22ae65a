#include "ledger/Schema.h"

#include "core/FieldLimits.h"
#include "sqlite/SqlIdentifier.h"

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
        definitions.append(QStringLiteral("%1 CHAR(%2) CHECK (length(%1) <= %2)")
                               .arg(QLatin1String(column.name))
                               .arg(column.length));
    }
    return QStringLiteral(" (") + definitions.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

QStringList deliveredTables()
{
    const TextColumn material[] = {{"Druh", FieldLimits::Text},
                                   {"Kc", FieldLimits::Text},
                                   {"Poznamka", FieldLimits::Long},
                                   {"Rok", FieldLimits::Text}};
    const TextColumn contacts[] = {{"Prijmeni", FieldLimits::Text}, {"Jmeno", FieldLimits::Text},
                                   {"Adresa", FieldLimits::Long},   {"Telefon", FieldLimits::Text},
                                   {"Mobil", FieldLimits::Text},    {"Email", FieldLimits::Text}};
    return {QStringLiteral("CREATE TABLE Material") + columns(material),
            QStringLiteral("CREATE TABLE Adresar") + columns(contacts)};
}

namespace {
constexpr TextColumn kKindColumns[] = {
    {"Datum", FieldLimits::Text},        {"Ks", FieldLimits::Text},
    {"Cena_Ks", FieldLimits::Text},      {"Cena_celkem", FieldLimits::Text},
    {"Identifikace", FieldLimits::Text}, {"Poznamka", FieldLimits::Long},
    {"Sekce", FieldLimits::Text},        {"Rok", FieldLimits::Text}};
} // namespace

QString createKindTable(const QString& kindName)
{
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(kindName) + columns(kKindColumns);
}

QString dateKey(const QString& column)
{
    // SQLite has no variables, so every use of the trimmed text t repeats its expression; the
    // key is written with as few of them as it can, since SQLite parses the expression of every
    // kind's index whenever it opens the file and evaluates it on every write.
    // Blanks are what QChar::isSpace() calls white space, as the program trims a date; they
    // stand as one literal rather than a char() call, which is many more tokens to parse.
    static const QString blanks = [] {
        QString text;
        for (const char16_t blank :
             {u' ',      u'\t',     u'\n',     u'\v',     u'\f',     u'\r',     u'\u0085',
              u'\u00A0', u'\u1680', u'\u2000', u'\u2001', u'\u2002', u'\u2003', u'\u2004',
              u'\u2005', u'\u2006', u'\u2007', u'\u2008', u'\u2009', u'\u200A', u'\u2028',
              u'\u2029', u'\u202F', u'\u205F', u'\u3000'})
            text.append(QChar(blank));
        return text;
    }();
    const QString t = QStringLiteral("trim(%1, '%2')").arg(column, blanks);
    // Within the shapes below, a cast reads the leading digits: t itself gives the day, the
    // text after its first full stop the month; the year is the last four characters.
    const QString year = QStringLiteral("substr(%1, -4)").arg(t);
    // Joined, not filled in with arg(): the printf pattern holds percent signs of its own.
    const QString iso = QStringLiteral("printf('%s-%02d-%02d', ") + year +
                        QStringLiteral(", CAST(substr(") + t + QStringLiteral(", instr(") + t +
                        QStringLiteral(", '.') + 1) AS INTEGER), CAST(") + t +
                        QStringLiteral(" AS INTEGER))");
    QStringList shapes;
    for (const char* shape :
         {"[0-9].[0-9].", "[0-9][0-9].[0-9].", "[0-9].[0-9][0-9].", "[0-9][0-9].[0-9][0-9]."})
        shapes.append(t + QStringLiteral(" GLOB '") + QLatin1String(shape) +
                      QStringLiteral("[0-9][0-9][0-9][0-9]'"));
    // A real day is one that SQLite writes back the same through its day number (date() alone
    // lets 31.2. through); the key is its digits.
    return QStringLiteral("(CASE WHEN (") + shapes.join(QStringLiteral(" OR ")) +
           QStringLiteral(") AND ") + year + QStringLiteral(" <> '0000' AND date(julianday(") +
           iso + QStringLiteral(")) IS ") + iso + QStringLiteral(" THEN CAST(replace(") + iso +
           QStringLiteral(", '-', '') AS INTEGER) ELSE 100000000 END)");
}

QString kindIndexName(const QString& kindName)
{
    return QStringLiteral("idx:") + kindName;
}

QString createKindIndex(const QString& kindName)
{
    static const QString key = dateKey(QStringLiteral("Datum"));
    return QStringLiteral("CREATE INDEX ") + quoteIdentifier(kindIndexName(kindName)) +
           QStringLiteral(" ON ") + quoteIdentifier(kindName) + QStringLiteral(" (Sekce, Rok, ") +
           key + QStringLiteral(", ID)");
}

QString dropIndex(const QString& indexName)
{
    return QStringLiteral("DROP INDEX IF EXISTS ") + quoteIdentifier(indexName);
}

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

QString dropKindTable(const QString& kindName)
{
    return QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(kindName);
}

} // namespace Schema
