// Built into every test program: the tests read the failures in the program's own words and in
// the desktop's language, as the program installs them at its start.
#include "app/Language.h"
#include "widgets/FailureText.h"

#include <QCoreApplication>

namespace {
void speakTheProgramsWords()
{
    FailureText::install();
    Language::installDesktopLanguage(*QCoreApplication::instance());
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(speakTheProgramsWords)
