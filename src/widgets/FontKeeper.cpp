#include "widgets/FontKeeper.h"

#include <QApplication>
#include <QEvent>

FontKeeper::FontKeeper(QFont font, QObject* application)
    : QObject(application)
    , m_font(std::move(font))
{
    application->installEventFilter(this);
}

bool FontKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Setting it again changes the font once more, to the one kept: nothing follows then.
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange &&
        QApplication::font() != m_font)
        QApplication::setFont(m_font);
    return QObject::eventFilter(watched, event);
}
