#pragma once

#include "io/TableImport.h"

#include <QAbstractTableModel>

// The rows of a table as the records they would be, for the import's grid: a box to tick in the
// first column (ticked for the rows that come in; none for a row that cannot be a record), the
// record's fields, its kind and side, and why it stands as it does.
class CheckedRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CheckedRowsModel(QObject* parent = nullptr);

    void setRows(QList<TableImport::CheckedRow> rows);
    // The records of the rows ticked, and how many rows are left out.
    QList<ImportedRecord> chosenRecords() const;
    qint64 leftOutCount() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A row was ticked or unticked.
    void choiceChanged();

private:
    QString textOf(const TableImport::CheckedRow& row, int column) const;

    QList<TableImport::CheckedRow> m_rows;
    QList<bool> m_ticked;
};
