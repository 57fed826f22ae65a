#pragma once

#include <QCoreApplication>
#include <QString>

// The status text of a listing: "name - zobrazených záznamů: N".
inline QString rowCountText(const QString& name, int rowCount)
{
    return QCoreApplication::translate("RowCountText", "%1 - zobrazených záznamů: %2")
        .arg(name)
        .arg(rowCount);
}
