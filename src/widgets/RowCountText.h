#pragma once

#include <QString>

// The status text of a listing: "name - zobrazených záznamů: N".
inline QString rowCountText(const QString& name, int rowCount)
{
    return name + QStringLiteral(" - zobrazených záznamů: ") + QString::number(rowCount);
}
