#include "Schema.h"

#include "SqlIdentifier.h"

namespace Schema {

QString createKindTable(const QString& kindName) {
    static const QString columns = QStringLiteral(R"sql( (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Datum CHAR(50) CHECK (length(Datum) <= 50),
    Ks CHAR(50) CHECK (length(Ks) <= 50),
    Cena_Ks CHAR(50) CHECK (length(Cena_Ks) <= 50),
    Cena_celkem CHAR(50) CHECK (length(Cena_celkem) <= 50),
    Identifikace CHAR(50) CHECK (length(Identifikace) <= 50),
    Poznamka CHAR(255) CHECK (length(Poznamka) <= 255),
    Sekce CHAR(50) CHECK (length(Sekce) <= 50),
    Rok CHAR(50) CHECK (length(Rok) <= 50)
))sql");
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(kindName) + columns;
}

QString dropKindTable(const QString& kindName) {
    return QStringLiteral("DROP TABLE ") + quoteIdentifier(kindName);
}

} // namespace Schema
