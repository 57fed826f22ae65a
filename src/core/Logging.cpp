/*
 * Defines the logging categories, whose shared "stadovar." prefix lets one rule filter them.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcData, "stadovar.data")
Q_LOGGING_CATEGORY(lcSettings, "stadovar.settings")
Q_LOGGING_CATEGORY(lcSetup, "stadovar.setup")
