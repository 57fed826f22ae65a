#pragma once

#include <QString>
#include <cstdio>

// A line of the commands without a window, in the terminal's encoding.
inline void printLine(FILE* stream, const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}
