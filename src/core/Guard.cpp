/*
 * Runs the handler at once and passes either failure's message through errorBoxText; what() is
 * read in the local encoding.
 */
#include "core/Guard.h"

#include "core/AppError.h"
#include "core/ErrorText.h"

void guard(Dialogs& dialogs, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const AppError& failure) {
        dialogs.error(errorBoxText(failure.message()));
    } catch (const std::exception& failure) {
        dialogs.error(errorBoxText(QString::fromLocal8Bit(failure.what())));
    }
}
