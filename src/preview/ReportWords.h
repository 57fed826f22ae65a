#pragma once

#include "report/PagedReport.h"

// The words of the paged reports the windows and the command line print.
inline PagedReport::Words reportWords()
{
    return {QStringLiteral("Vytištěno: %1"), QStringLiteral("Strana %1 z %2"),
            QStringLiteral("Strana%1"), QStringLiteral("Celkem"), QStringLiteral("%1 Kč")};
}
