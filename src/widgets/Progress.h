#pragma once

#include "data/TableFile.h"

class QProgressDialog;

// Sets up a dialog for long work: modal over its window and under the program's title, shown
// after half a second. A total of zero shows a busy bar.
void setUpProgress(QProgressDialog& progress, int total);

// Long work on the window's thread told to its progress dialog step by step, as set up by
// setUpProgress(); its "Zrušit" throws Cancelled out of the next step.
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
