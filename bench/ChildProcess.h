#pragma once

#include <QStringList>
#include <functional>

// A program run to its end as a process of its own: its peak resident memory and its outcome.
// The peak of a process started from this one includes this one's own peak (Linux hands it on
// through the start of a program): a benchmark that measures one keeps itself small, generating
// its data in a child of its own (generateApart()).
namespace ChildProcess {

struct Finished {
    double peakMiB = 0;
    bool succeeded = false;
};
Finished run(const QStringList& arguments);

// Runs the generation in a process of its own and waits for it.
void generateApart(const std::function<void()>& generate);

} // namespace ChildProcess
