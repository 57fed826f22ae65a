#pragma once

class QApplication;

// The look of every window: the Fusion style and an 8-point sans font, the same on every
// desktop and kept under a platform theme's font, since the windows place their controls by the
// pixel; and the application's icon.
void applyLook(QApplication& application);

// The application's name and version, its desktop entry and the look. No display name is set:
// Qt would append it to every window title.
void setUpApplication(QApplication& application);
