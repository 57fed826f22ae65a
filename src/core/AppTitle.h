#pragma once

#include <QString>

// The application's title: the main window's caption and the caption of its message boxes.
inline const QString AppTitle = QStringLiteral("Stadovar 2006");
