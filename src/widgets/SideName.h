#pragma once

#include "ledger/RecordScope.h"

#include <QCoreApplication>
#include <QString>

// A side of the records as the windows name it: "Nákup" or "Prodej".
inline QString sideName(const QString& side)
{
    return side == RecordScope::Sales ? QCoreApplication::translate("SideName", "Prodej")
                                      : QCoreApplication::translate("SideName", "Nákup");
}
