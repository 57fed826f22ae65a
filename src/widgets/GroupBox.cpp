/*
 * Draws a group box by hand instead of leaving it to the style: the caption is measured in its own
 * font, its place is cut out of the clip, and the frame is drawn before the text. The helpers
 * build such a box at a fixed place and give other controls the same bold green.
 */
#include "widgets/GroupBox.h"

#include <QPainter>

namespace {
const QColor kCaptionGreen(0, 128, 0);
const QColor kBevelShadow(160, 160, 160);
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
} // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent, Caption caption)
    : QGroupBox(title, parent)
    , m_caption(caption)
{
}

QFont GroupBox::captionFont() const
{
    QFont font = this->font();
    font.setBold(m_caption != Caption::Plain);
    if (m_caption == Caption::LargeBoldGreen)
        font.setPointSize(10);
    return font;
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    // An empty title gets width 0, so nothing is cut out below and the frame closes.
    const QRect label(kCaptionIndent, 0,
                      title().isEmpty() ? 0
                                        : metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                      metrics.height());

    // The etched frame, left open behind the caption.
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setClipRegion(QRegion(rect()).subtracted(label));
    // In a box 100 wide the grey frame covers columns 0 to 98 and the white one 1 to 99: the -2
    // above leaves room for the shift.
    painter.setPen(kBevelShadow);
    painter.drawRect(frame);
    painter.setPen(Qt::white);
    painter.drawRect(frame.translated(1, 1));
    // The clip leaves out the caption's place, so the text would not show with it on.
    painter.setClipping(false);

    painter.setFont(font);
    const QColor text = m_caption != Caption::Plain && isEnabled()
                            ? kCaptionGreen
                            : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::WindowText);
    painter.setPen(text);
    painter.drawText(label, Qt::AlignCenter, title());
}

GroupBox* addGroupBox(QWidget* parent, const char* name, const QString& title, const QRect& place,
                      GroupBox::Caption caption)
{
    auto* box = new GroupBox(title, parent, caption);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

void setGreenFont(QWidget* widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
    QPalette palette = widget->palette();
    // Set for every colour group, so the control stays green when disabled, unlike a GroupBox
    // caption.
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(role, kCaptionGreen);
    widget->setPalette(palette);
}
