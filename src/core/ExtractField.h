#pragma once

#include <QString>

// One field of a delimited text, counting from 0; a field beyond the last one is empty. A field
// that begins with a double quote loses its first and last characters. With "." and 2 it gives
// the year of a date text: 13.1.2006 gives 2006.
QString ExtractField(const QString& text, QChar separator, int index);
