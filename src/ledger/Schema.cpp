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
// The key of a text that is no date: after every date.
const QString kNoDateKey = QStringLiteral("100000000");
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

namespace {

// The key of a text already without blanks around it, in two parts: whether it is a date,
// day.month.year with one or two digits of the day and of the month and four of the year (not
// the year 0000) whose month holds that day; and its key, year, month and day as one number. A
// cast reads the leading digits: the text itself gives the day, the text after its first full stop
// the month.
struct KeyParts {
    QString isDate;
    QString key;
};

KeyParts keyParts(const QString& text)
{
    QStringList shapes;
    for (const char* shape :
         {"[0-9].[0-9].", "[0-9][0-9].[0-9].", "[0-9].[0-9][0-9].", "[0-9][0-9].[0-9][0-9]."})
        shapes.append(text + QStringLiteral(" GLOB '") + QLatin1String(shape) +
                      QStringLiteral("[0-9][0-9][0-9][0-9]'"));
    const QString day = QStringLiteral("CAST(%1 AS INTEGER)").arg(text);
    const QString year = QStringLiteral("CAST(substr(%1, -4) AS INTEGER)").arg(text);
    const QString month =
        QStringLiteral("CAST(substr(%1, instr(%1, '.') + 1) AS INTEGER)").arg(text);
    const QString leapYear =
        QStringLiteral("(%1 % 4 = 0 AND (%1 % 100 <> 0 OR %1 % 400 = 0))").arg(year);
    // The days of the month, none for a number that is no month.
    const QString days = QStringLiteral("CASE %1 WHEN 2 THEN 28 + %2 WHEN 4 THEN 30 WHEN 6 THEN 30"
                                        " WHEN 9 THEN 30 WHEN 11 THEN 30 WHEN 1 THEN 31 WHEN 3 THEN"
                                        " 31 WHEN 5 THEN 31 WHEN 7 THEN 31 WHEN 8 THEN 31 WHEN 10"
                                        " THEN 31 WHEN 12 THEN 31 ELSE 0 END")
                             .arg(month, leapYear);
    return {QStringLiteral("(%1) AND NOT %2 GLOB '*.0000' AND %3 BETWEEN 1 AND %4")
                .arg(shapes.join(QStringLiteral(" OR ")), text, day, days),
            QStringLiteral("%1 * 10000 + %2 * 100 + %3").arg(year, month, day)};
}

} // namespace

QString dateKey(const QString& column)
{
    // SQLite has no variables and calls a function for every use of a part: the key is written
    // so that a date as the program writes it costs a few calls (its shape, its month twice, its
    // year), and only a text with blanks around it is trimmed, for the same key. SQLite evaluates
    // the expression on every write of a kind and on every row when an index is made, and parses
    // it for every kind whenever it opens the file: it is kept short as well.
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
    const KeyParts written = keyParts(column);
    const KeyParts trimmed = keyParts(QStringLiteral("trim(%1, '%2')").arg(column, blanks));
    return QStringLiteral("(CASE WHEN %1 THEN %2 WHEN %3 THEN %4 ELSE %5 END)")
        .arg(written.isDate, written.key, trimmed.isDate, trimmed.key, kNoDateKey);
}

qint64 dateKeyOf(QDate day)
{
    return qint64(day.year()) * 10000 + day.month() * 100 + day.day();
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
