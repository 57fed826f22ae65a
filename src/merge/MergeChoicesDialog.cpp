/*
 * Lists the conflicts in a table, one row for each, with a check box in the cell of the copy's
 * version, and writes the ticks back when the user accepts. Table row n stands for conflict n both
 * when the table is filled and when it is read. The conflicts belong to the caller and are held by
 * reference, so the vector has to outlive the dialog and keep its size and order while it is open.
 */
#include "merge/MergeChoicesDialog.h"

#include "core/AppTitle.h"
#include "core/KindName.h"
#include "widgets/ObjectNames.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order has to match the header labels and the column count given to the table.
enum Column { Where, Here, Copy };

// A value that is neither a text nor a whole number is shown as an empty text.
QString valueText(const SqlParam& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<qint64>(&value))
        return QString::number(*number);
    return {};
}

// The columns in which two versions of a row differ, each as "column: value", on one side. The
// columns are matched by name: a copy written by another version may hold others.
QString differences(const MergeConflict& conflict, bool copy)
{
    QStringList parts;
    // Goes through the copy's columns, so a column that only this computer's row has is not
    // listed.
    for (qsizetype i = 0; i < conflict.copy.columns.size(); ++i) {
        const QString& column = conflict.copy.columns[i];
        const qsizetype ourColumn = conflict.here.columns.indexOf(column);
        const SqlParam theirs = conflict.copy.values[size_t(i)];
        // A column that this computer's row lacks counts as having no value, so it is listed
        // unless the copy has none there either.
        const SqlParam ours =
            ourColumn >= 0 ? conflict.here.values[size_t(ourColumn)] : SqlParam(std::monostate());
        // The comparison takes in the type too: the text "5" and the number 5 differ. The side
        // asked for decides only which value is printed, so both cells name the same columns in
        // the same order.
        if (ours != theirs)
            parts.append(column + QStringLiteral(": ") + valueText(copy ? theirs : ours));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

MergeChoicesDialog::MergeChoicesDialog(std::vector<MergeConflict>& conflicts, QWidget* parent)
    : QDialog(parent)
    , m_conflicts(conflicts)
{
    setObjectName(ObjectNames::FormSlouceni);
    setWindowTitle(AppTitle);
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel(tr("Tyto záznamy se změnily na obou počítačích, každý jinak. Zaškrtněte verzi z "
                      "jiného počítače, má-li platit ona; jinak zůstane verze tohoto počítače."),
                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    m_grid = new QTableWidget(int(conflicts.size()), 3, this);
    m_grid->setObjectName(ObjectNames::GridSpory);
    m_grid->setHorizontalHeaderLabels(
        {tr("Záznam"), tr("Na tomto počítači"), tr("Z jiného počítače")});
    m_grid->verticalHeader()->hide();
    // Stops typing into the cells; the check boxes still work, as they depend on the item's own
    // flag.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < int(conflicts.size()); ++row) {
        const MergeConflict& conflict = conflicts[size_t(row)];
        m_grid->setItem(
            row, Where,
            new QTableWidgetItem(
                tr("%1, číslo %2").arg(KindName::capitals(conflict.table)).arg(conflict.id)));
        m_grid->setItem(row, Here, new QTableWidgetItem(differences(conflict, false)));
        auto* copy = new QTableWidgetItem(differences(conflict, true));
        copy->setFlags(copy->flags() | Qt::ItemIsUserCheckable);
        // Starts from the choice already in the conflict, so accepting without a click changes
        // nothing.
        copy->setCheckState(conflict.takeCopy ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(row, Copy, copy);
    }
    m_grid->resizeColumnsToContents();
    layout->addWidget(m_grid);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* merge = buttons->addButton(tr("Sloučit"), QDialogButtonBox::AcceptRole);
    merge->setObjectName(ObjectNames::ButSloucit);
    buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);
    // Accepting goes through takeChoices(), which stores the ticks before it closes the dialog;
    // rejecting leaves the conflicts as they were.
    connect(buttons, &QDialogButtonBox::accepted, this, &MergeChoicesDialog::takeChoices);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(720, 360);
}

void MergeChoicesDialog::takeChoices()
{
    // Every row was given its copy item in the constructor, so item() is not null here.
    for (int row = 0; row < int(m_conflicts.size()); ++row)
        m_conflicts[size_t(row)].takeCopy = m_grid->item(row, Copy)->checkState() == Qt::Checked;
    accept();
}
