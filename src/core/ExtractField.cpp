/*
 * Cuts fields off the front of a copy until the one at the index is reached.
 */
#include "core/ExtractField.h"

QString ExtractField(const QString& text, QChar separator, int index)
{
    // The added separator closes the last field too, so 13.1.2006 yields 2006 at index 2.
    QString rest = text + separator;
    QString field;
    for (int i = 0; i <= index; ++i) {
        const qsizetype end = rest.indexOf(separator);
        if (end < 0) {
            field.clear();
            continue;
        }
        field = rest.left(end);
        rest.remove(0, end + 1);
    }
    if (field.startsWith(QLatin1Char('"'))) {
        field.remove(0, 1);
        field.chop(1);
    }
    return field;
}
