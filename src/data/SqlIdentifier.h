#pragma once

#include <QString>

// A name written as a double-quoted SQL identifier, inner double quotes doubled, so that any
// kind name names a table and nothing else.
QString quoteIdentifier(const QString& name);
