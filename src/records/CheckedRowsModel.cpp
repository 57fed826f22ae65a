/*
 * Serves the checked rows of an import to a grid and holds the user's choice of them. setRows()
 * takes the rows and builds a list of ticks beside them, matched by index; data() reads both
 * lists, setData() changes the ticks alone, and the chosen records and the count left out are
 * worked out from the ticks when asked for. A refused row starts unticked and is not checkable, so
 * it stays out of the chosen records.
 */
#include "records/CheckedRowsModel.h"

#include "core/KindName.h"
#include "widgets/ImportWords.h"
#include "widgets/SideName.h"

#include <QPalette>

namespace {

using Field = TableColumns::Field;

// The grid's columns: the box, the table's line, the record's fields, its kind and side (in the
// order of the fields), and why it stands as it does.
enum Column {
    // The code counts on this order: kFields and the header's Field are indexed from Date, Pieces
    // to Total form the right-aligned range, and Count stays last because it is the number of
    // columns.
    Chosen,
    Line,
    Date,
    Pieces,
    Price,
    Total,
    Identification,
    Note,
    Kind,
    Side,
    Why,
    Count
};

} // namespace

CheckedRowsModel::CheckedRowsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void CheckedRowsModel::setRows(QList<TableImport::CheckedRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_ticked.clear();
    // A row that neither comes in nor is refused starts unticked, but the user may tick it. The
    // ticks are filled within the reset, so a view reading the model afterwards finds one for
    // every row.
    for (const TableImport::CheckedRow& row : std::as_const(m_rows))
        m_ticked.append(row.standing == TableImport::Standing::Comes);
    endResetModel();
    emit choiceChanged();
}

QList<ImportedRecord> CheckedRowsModel::chosenRecords() const
{
    QList<ImportedRecord> records;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_ticked[row])
            records.append(m_rows[row].record.imported);
    }
    return records;
}

qint64 CheckedRowsModel::leftOutCount() const
{
    return std::count(m_ticked.begin(), m_ticked.end(), false);
}

int CheckedRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CheckedRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Column::Count;
}

QString CheckedRowsModel::textOf(const TableImport::CheckedRow& row, int column) const
{
    // The fields' columns, in the order of the fields.
    static constexpr QString RecordFields::*kFields[] = {
        &RecordFields::date,  &RecordFields::pieces,         &RecordFields::price,
        &RecordFields::total, &RecordFields::identification, &RecordFields::note};
    const ImportedRecord& record = row.record.imported;
    // Price is column 4 and Date column 2, so index 2 picks the price out of kFields.
    if (column >= Date && column <= Note)
        return record.fields.*kFields[column - Date];
    switch (column) {
    case Line:
        return QString::number(row.record.line);
    case Kind:
        return KindName::capitals(record.kind);
    case Side:
        return record.side.isEmpty() ? QString() : sideName(record.side);
    case Why:
        return ImportWords::standingText(row);
    default:
        return {};
    }
}

QVariant CheckedRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const TableImport::CheckedRow& row = m_rows[index.row()];
    const bool refused = row.standing == TableImport::Standing::Refused;
    if (role == Qt::CheckStateRole && index.column() == Chosen && !refused)
        return m_ticked[index.row()] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole)
        return textOf(row, index.column());
    // Refused rows are greyed too, since they have no tick.
    if (role == Qt::ForegroundRole && !m_ticked[index.row()])
        return QPalette().brush(QPalette::Disabled, QPalette::Text);
    if (role == Qt::TextAlignmentRole && index.column() >= Pieces && index.column() <= Total)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool CheckedRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Asking flags() here keeps a refused row unticked even when setData() is called by code and
    // not by a click.
    if (role != Qt::CheckStateRole || index.column() != Chosen ||
        !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    m_ticked[index.row()] = value.toInt() == Qt::Checked;
    // The whole row is announced, not the box alone, because the text colour of its other cells
    // depends on the tick.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), Column::Count - 1));
    emit choiceChanged();
    return true;
}

Qt::ItemFlags CheckedRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Chosen &&
        m_rows[index.row()].standing != TableImport::Standing::Refused)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant CheckedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Kind is column 8, so it asks for the name of Field 6.
    if (section >= Date && section <= Side)
        return ImportWords::fieldName(Field(section - Date));
    switch (section) {
    case Chosen:
        return tr("Načíst");
    case Line:
        return tr("Řádek");
    default:
        return tr("Stav");
    }
}
