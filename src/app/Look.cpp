/*
 * Gives every widget the same style and default font, whatever the desktop's.
 */
#include "Look.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void applyLook(QApplication& application)
{
    // The application takes ownership of the style.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    application.setFont(font);
}
