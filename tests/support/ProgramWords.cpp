// Built into every test program: the tests read the failures in the program's own words, as the
// program installs them at its start.
#include "widgets/FailureText.h"

#include <QCoreApplication>

namespace {
void speakTheProgramsWords()
{
    FailureText::install();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(speakTheProgramsWords)
