/*
 * Paints captions and controls bold and green, through fonts, palettes and, for a group box's
 * title, a style sheet.
 */
#include "CaptionStyle.h"

#include <QGroupBox>

namespace {
const QColor kCaptionGreen(0, 128, 0);
} // namespace

void setGreenCaption(QGroupBox* box)
{
    const QFont plain = box->font();
    QFont bold = plain;
    bold.setBold(true);
    box->setFont(bold);
    // The bold font would pass down to the children, so each direct child gets the font saved
    // before the change.
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFont(plain);
    // The selector goes by object name, so the box must be named before the call.
    box->setStyleSheet(QStringLiteral("QGroupBox#%1::title { color: %2; }")
                           .arg(box->objectName(), kCaptionGreen.name()));
}

void setGreenFont(QWidget* widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, kCaptionGreen);
    widget->setPalette(palette);
}
