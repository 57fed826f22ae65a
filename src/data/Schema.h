#pragma once

#include <QString>

namespace Schema {

// The statements that make the tables delivered with an empty data.mdb: the material expenses
// and the address book.
QString deliveredTables();

// The statement that creates the table of one animal kind.
QString createKindTable(const QString& kindName);
// The statement that drops the table of one animal kind.
QString dropKindTable(const QString& kindName);

} // namespace Schema
