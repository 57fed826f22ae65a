#pragma once

#include <QString>

// The LIKE pattern of a search as the user types: values that begin with the typed text. A "%"
// or "_" that the user types keeps its wildcard meaning.
inline QString beginsWithPattern(const QString& typed)
{
    return typed + QLatin1Char('%');
}
