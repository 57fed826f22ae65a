#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

// The steps of work on a thread of its own: counted for its progress dialog, and the way the
// user's "Zrušit" reaches the work.
class WorkSteps {
public:
    // One more step done; throws Cancelled when the user has cancelled.
    void step() { setDone(m_done + 1); }
    // So many steps done; throws Cancelled when the user has cancelled.
    void setDone(int done);
    int done() const { return m_done; }
    void cancel() { m_cancelled = true; }

private:
    std::atomic<int> m_done = 0;
    std::atomic<bool> m_cancelled = false;
};

// Runs work that a user waits for (an export, a printout, a layout of thousands of rows) on a
// thread of its own. The window's thread meanwhile keeps the windows painted under a progress
// dialog of the label, which shows after half a second with "Zrušit", a bar of the total steps
// (a busy bar for a total of zero), and takes all input. Throws here what the work threw:
// Cancelled when the user cancelled.
void runInBackground(const QString& label, int total, QWidget* parent,
                     const std::function<void(WorkSteps&)>& work);
