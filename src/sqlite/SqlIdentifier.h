#pragma once

#include <QString>
#include <QStringView>

// A name written as a double-quoted SQL identifier, inner double quotes doubled, so that any
// kind name names a table and nothing else.
QString quoteIdentifier(const QString& name);
// Whether two names name the same table or index: SQLite compares names without regard to the
// case of the letters A to Z, and of those only.
bool sameIdentifier(QStringView a, QStringView b);
