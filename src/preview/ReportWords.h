#pragma once

#include "report/PagedReport.h"

#include <QCoreApplication>

// The words of the paged reports the windows and the command line print.
inline PagedReport::Words reportWords()
{
    return {QCoreApplication::translate("ReportWords", "Vytištěno: %1"),
            QCoreApplication::translate("ReportWords", "Strana %1 z %2"),
            QCoreApplication::translate("ReportWords", "Strana%1"),
            QCoreApplication::translate("ReportWords", "Celkem"),
            QCoreApplication::translate("ReportWords", "%1 Kč")};
}
