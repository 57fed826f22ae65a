#pragma once

#include "data/TableFile.h"

class QProgressDialog;

// Long work told to its progress dialog step by step: the dialog, modal over its window and
// under the program's title, shows itself after half a second, and its "Zrušit" throws Cancelled
// out of the next step.
class ProgressSteps {
public:
    // A total of zero shows a busy bar.
    ProgressSteps(QProgressDialog& progress, int total);
    // One step (a row) done.
    void step();

private:
    QProgressDialog& m_progress;
    int m_done = 0;
};

// The rows handed on as they come, each a step of the progress.
TableFile::Rows withProgress(const TableFile::Rows& rows, ProgressSteps& steps);
