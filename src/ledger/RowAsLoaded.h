#pragma once

#include "core/AppError.h"
#include "sqlite/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A row that an edit or a removal acts on: its ID and the texts of its columns listed before the
// ID, as they were loaded.
struct LoadedRow {
    qint64 id = 0;
    QStringList texts;

    // The ID, then the texts: the parameters that find the row as it was loaded.
    SqlParams params() const
    {
        SqlParams found{id};
        for (const QString& text : texts)
            found.emplace_back(text);
        return found;
    }
};

// An edit or a removal acts on a row only as it was loaded: when another program (another window
// on the same ledger) changed the row since, the write finds no row and the user is told, instead
// of one write silently undoing the other.
namespace RowAsLoaded {

// The condition that each of the columns still holds the text loaded from it, the loaded texts
// bound from the parameter firstParam on; a missing value was loaded as an empty text.
QString condition(const QStringList& columns, int firstParam);

// Why a write by ID and loaded texts changed no row: the row is gone (the failure given) or
// changed since it was loaded (Failure::Kind::RowChangedMeanwhile). Throws the Failure.
[[noreturn]] void failUnchanged(Database& database, const QString& table, qint64 id,
                                Failure::Kind whenGone);

} // namespace RowAsLoaded
