#pragma once

#include <QString>

// The text of the error box: the failure's message, with a full stop appended when its last
// character sorts after the full stop (a letter or a digit, for instance).
QString errorBoxText(const QString& message);
