#pragma once

class QApplication;

// The look of every window: the Fusion style and an 8-point sans font, the same on every
// desktop, since the windows place their controls by the pixel; and the application's icon.
void applyLook(QApplication& application);
