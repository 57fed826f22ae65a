#include "Schema.h"

#include "SqlIdentifier.h"

#include <QStringList>
#include <initializer_list>

namespace Schema {

namespace {

struct TextColumn {
    const char* name;
    int length;
};

// An auto-numbered ID and text columns, each refusing a value longer than it holds.
QString columns(std::initializer_list<TextColumn> textColumns)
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

QString deliveredTables()
{
    return QStringLiteral("CREATE TABLE Material") +
           columns({{"Druh", 50}, {"Kc", 50}, {"Poznamka", 255}, {"Rok", 50}}) +
           QStringLiteral("; CREATE TABLE Adresar") +
           columns({{"Prijmeni", 50},
                    {"Jmeno", 50},
                    {"Adresa", 255},
                    {"Telefon", 50},
                    {"Mobil", 50},
                    {"Email", 50}}) +
           QLatin1Char(';');
}

QString createKindTable(const QString& kindName)
{
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(kindName) +
           columns({{"Datum", 50},
                    {"Ks", 50},
                    {"Cena_Ks", 50},
                    {"Cena_celkem", 50},
                    {"Identifikace", 50},
                    {"Poznamka", 255},
                    {"Sekce", 50},
                    {"Rok", 50}});
}

QString dropKindTable(const QString& kindName)
{
    return QStringLiteral("DROP TABLE ") + quoteIdentifier(kindName);
}

} // namespace Schema
