#pragma once

class QGroupBox;
class QWidget;

// Gives a group box the bold green caption of the application's main groups; the controls
// inside keep the ordinary font. Call it once the group's controls exist.
void setGreenCaption(QGroupBox* box);
// Gives a control bold green text.
void setGreenFont(QWidget* widget);
