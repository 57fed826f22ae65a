#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <optional>

// The status text of a listing: "name - zobrazených záznamů: N", with "…" while it is counted.
inline QString rowCountText(const QString& name, std::optional<int> rowCount)
{
    return QCoreApplication::translate("RowCountText", "%1 - zobrazených záznamů: %2")
        .arg(name, rowCount ? QString::number(*rowCount) : QString(QChar(0x2026)));
}
