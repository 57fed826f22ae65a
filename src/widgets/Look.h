#pragma once

class QApplication;
class QString;

// The look of every window: the Fusion style and an 8-point sans font, the same on every
// desktop and kept under a platform theme's font, since the windows place their controls by the
// pixel; and the application's icon.
void applyLook(QApplication& application);

// The application's name and version, Qt's own texts in Czech (buttons of the message boxes, the
// print, preview and file dialogs) and the look. No display name is set: Qt would append it to
// every window title.
void setUpApplication(QApplication& application);

// Gives Qt's own texts in Czech from the translation in a folder; without it (not installed) they
// stay English, the program works alike, and a warning says so. Answers whether it was found.
bool installCzechTranslation(QApplication& application, const QString& folder);
