#pragma once

#include "io/TableImport.h"
#include "widgets/SectionContext.h"

#include <QDialog>
#include <array>

class CheckedRowsModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

// "Načíst tabulku": the rows of a table as the records they would be. Each field of a record
// takes a column of the table, proposed by its header or remembered from a table of the same
// header; the kind and the side may be one for every row. The rows that come in are ticked; a row
// the ledger holds already, one the table repeats, or one whose total differs is shown unticked,
// and the user may tick it back. "Načíst" brings the ticked rows in as one step, after a backup.
class TableImportDialog : public QDialog {
    Q_OBJECT

public:
    // The table's header is read; the kind and side of the records shown are offered for rows
    // whose table has no column for them.
    TableImportDialog(const SectionContext& context, QString path, TableImport::Header header,
                      const RecordScope& shown, QWidget* parent);

    // The rows checked again for the columns chosen now.
    void checkRows();
    // Brings the ticked rows in; the dialog closes when they came in.
    void importChosen();

signals:
    // Records came in: what came, in words, and the years they brought.
    void imported(const QString& summary);

private:
    void buildColumnChoices();
    TableColumns::Mapping chosenMapping() const;
    void showMapping(const TableColumns::Mapping& mapping);
    void showChoice();

    SectionContext m_context;
    QString m_path;
    TableImport::Header m_header;
    std::array<QComboBox*, TableColumns::kFieldCount> m_columnChoices{};
    CheckedRowsModel* m_rows;
    QTableView* m_grid;
    QLabel* m_choice;
    QPushButton* m_importButton;
};
