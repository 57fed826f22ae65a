#pragma once

#include "ledger/MergePlan.h"

#include <QDialog>
#include <vector>

class QTableWidget;

// The records that both computers changed, each its own way, side by side: for each the user
// ticks the other computer's version to take it, or leaves it for this computer's to stay.
class MergeChoicesDialog : public QDialog {
    Q_OBJECT

public:
    MergeChoicesDialog(std::vector<MergeConflict>& conflicts, QWidget* parent);

    // Sets the choices as ticked; the dialog accepts.
    void takeChoices();

private:
    std::vector<MergeConflict>& m_conflicts;
    QTableWidget* m_grid;
};
