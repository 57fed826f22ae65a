#pragma once

#include "io/TableFile.h"

#include <QList>
#include <QString>

// The columns of a kind's records before the ID, as the records grid shows them and a file or a
// printout takes them: their titles, their widths in pixels and what a table written of them holds.
namespace RecordColumns {

struct Column {
    QString title;
    int width;
    TableFile::Column::Kind kind;
};
QList<Column> listed();

} // namespace RecordColumns
