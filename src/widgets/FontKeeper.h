#pragma once

#include <QFont>
#include <QObject>

// Keeps the application's font as the look sets it: a platform theme (qt6ct, a desktop's own)
// sets its font once the application runs, and the windows, placed by the pixel, would clip and
// overlap their texts in it.
class FontKeeper : public QObject {
    Q_OBJECT

public:
    FontKeeper(QFont font, QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont m_font;
};
