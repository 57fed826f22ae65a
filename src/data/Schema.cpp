#include "data/Schema.h"

#include "core/FieldLimits.h"
#include "data/SqlIdentifier.h"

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
           columns({{"Druh", FieldLimits::Text},
                    {"Kc", FieldLimits::Text},
                    {"Poznamka", FieldLimits::Long},
                    {"Rok", FieldLimits::Text}}) +
           QStringLiteral("; CREATE TABLE Adresar") +
           columns({{"Prijmeni", FieldLimits::Text},
                    {"Jmeno", FieldLimits::Text},
                    {"Adresa", FieldLimits::Long},
                    {"Telefon", FieldLimits::Text},
                    {"Mobil", FieldLimits::Text},
                    {"Email", FieldLimits::Text}}) +
           QLatin1Char(';');
}

QString createKindTable(const QString& kindName)
{
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(kindName) +
           columns({{"Datum", FieldLimits::Text},
                    {"Ks", FieldLimits::Text},
                    {"Cena_Ks", FieldLimits::Text},
                    {"Cena_celkem", FieldLimits::Text},
                    {"Identifikace", FieldLimits::Text},
                    {"Poznamka", FieldLimits::Long},
                    {"Sekce", FieldLimits::Text},
                    {"Rok", FieldLimits::Text}});
}

QString dropKindTable(const QString& kindName)
{
    return QStringLiteral("DROP TABLE ") + quoteIdentifier(kindName);
}

} // namespace Schema
