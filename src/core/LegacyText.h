#pragma once

#include <QByteArray>
#include <QString>

// Text that a Windows program or a user's editor wrote: UTF-8 when it begins with a byte order
// mark (dropped) or is valid UTF-8 holding letters beyond ASCII; otherwise Windows-1250, the code
// page of Czech Windows.
QString decodeUtf8OrWindows1250(const QByteArray& bytes);
