/*
 * Draws buttons as a small picture or as the style's push button, and creates, places and names
 * them. Both constructors end in setUp(), and paintEvent() chooses the painting by whether m_icon
 * holds a value. The pictures are made of strokes and shapes set out from the widget's rectangle.
 * addTextCommand() pairs a text button with a hidden QPushButton of the same text, place and hint,
 * and onCommand() connects both to one slot, so a click on either runs the command.
 */
#include "widgets/PictureButton.h"

#include "widgets/TwinlessAccessible.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>

PictureButton::PictureButton(Icon icon, QWidget* parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setUp();
}

PictureButton::PictureButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    // m_icon stays empty, which marks this as a text button for the painting.
    setText(text);
    setUp();
}

void PictureButton::setUp()
{
    setCursor(Qt::PointingHandCursor);
    // Reachable by Tab. A click leaves the focus where it was, as on a picture: the row pictures
    // act on the grid that holds the focus, the row the user has just clicked.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A command that is off shows faded, as the style shows an icon of a disabled button.
    if (!isEnabled())
        painter.setOpacity(0.35);
    if (m_icon)
        paintIcon(painter);
    else
        paintText(painter);
    // Drawn last, so that the frame lies over the picture or the button's face.
    if (hasFocus())
        paintFocusFrame(painter);
}

void PictureButton::paintFocusFrame(QPainter& painter) const
{
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // A text button's frame lies three pixels inside its edge: 94 by 24 on a button of 100 by 30.
    option.rect = m_icon ? rect() : rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Enter acts at once, as Space does when it is let go.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted, so that the key does not travel on to the parent, where a dialog would press
        // its default button.
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::paintText(QPainter& painter)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    // paintEvent() draws the focus frame itself; with this flag left on, the style could draw a
    // second one.
    option.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

void PictureButton::paintIcon(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel is kept free so that smoothed edges are not cut off: a button of 24 by 24 gives a
    // box of 22 by 22. Most offsets below are fixed pixels and do not grow with the button.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    switch (*m_icon) {
    case Icon::Power: {
        const QRectF ring = box.adjusted(3, 3, -3, -3);
        painter.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 120 degrees and running 300 ends at 60, which leaves a gap at the top for
        // the upright stroke.
        painter.drawArc(ring, 120 * 16, 300 * 16);
        painter.drawLine(QPointF(ring.center().x(), ring.top() - 1),
                         QPointF(ring.center().x(), ring.center().y()));
        break;
    }
    case Icon::Info: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 80, 200));
        painter.drawEllipse(box);
        painter.setPen(QPen(Qt::white, 1.6));
        const qreal x = box.center().x();
        painter.drawLine(QPointF(x, box.top() + box.height() * 0.45), QPointF(x, box.bottom() - 2));
        // A point is as large as the pen is wide, so the stroke's pen also makes the dot.
        painter.drawPoint(QPointF(x, box.top() + 2.5));
        break;
    }
    case Icon::Edit: {
        painter.setPen(QPen(QColor(90, 90, 90), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(box.adjusted(0, 3, -4, 0));
        painter.setPen(QPen(QColor(0, 140, 0), 1.5));
        painter.drawPolyline(
            QPolygonF({box.bottomLeft() + QPointF(3, -6), box.bottomLeft() + QPointF(5, -3),
                       box.bottomLeft() + QPointF(9, -8)}));
        painter.setPen(QPen(QColor(200, 140, 0), 3, Qt::SolidLine, Qt::FlatCap));
        // Drawn after the sheet and the tick, so that the thick stroke lies over them.
        painter.drawLine(box.topRight() + QPointF(-1, 1), box.center() + QPointF(0, 1));
        break;
    }
    case Icon::Cross:
        painter.setPen(QPen(QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft() + QPointF(2, 2), box.bottomRight() - QPointF(2, 2));
        painter.drawLine(box.topRight() + QPointF(-2, 2), box.bottomLeft() + QPointF(2, -2));
        break;
    case Icon::Backups: {
        // A green box of copies with an arrow turning back.
        painter.setPen(QPen(QColor(0, 110, 0), 1.5));
        painter.setBrush(QColor(120, 180, 120));
        painter.drawRoundedRect(box.adjusted(2, box.height() * 0.45, -2, -2), 2, 2);
        painter.setBrush(Qt::NoBrush);
        const QRectF arc = box.adjusted(6, 2, -6, -box.height() * 0.45);
        painter.setPen(QPen(QColor(0, 110, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The arc goes from three o'clock over the top to 200 degrees, just past its left end,
        // where the two short strokes form the arrow's head.
        painter.drawArc(arc, 0, 200 * 16);
        const QPointF tip = QPointF(arc.left(), arc.center().y() + 1);
        painter.drawLine(tip, tip + QPointF(-3, -4));
        painter.drawLine(tip, tip + QPointF(4, -3));
        break;
    }
    case Icon::Printer:
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(Qt::white);
        // The three rectangles are painted from back to front. In a box 22 high they span 0 to 13,
        // 5 to 19 and 10 to 22, so each covers the lower part of the one before.
        painter.drawRect(box.adjusted(3, 0, -3, -9));
        painter.setBrush(QColor(150, 150, 150));
        painter.drawRect(box.adjusted(0, 5, 0, -3));
        painter.setBrush(Qt::white);
        painter.drawRect(box.adjusted(3, 10, -3, 0));
        break;
    }
}

namespace {

// Picture is an Icon or a QString, and its type selects the constructor. The parent, when there is
// one, owns the button and deletes it.
template <typename Picture>
PictureButton* placeButton(QWidget* parent, const char* name, const Picture& picture,
                           const QRect& place, const QString& hint)
{
    auto* button = new PictureButton(picture, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setToolTip(hint);
    // An icon says nothing to a screen reader: its hint names it.
    if (button->text().isEmpty())
        button->setAccessibleName(hint);
    else
        button->setAccessibleDescription(hint);
    return button;
}

} // namespace

PictureButton* addPictureButton(QWidget* parent, const char* name, PictureButton::Icon icon,
                                const QRect& place, const QString& hint)
{
    return placeButton(parent, name, icon, place, hint);
}

PictureButton* addPictureButton(QWidget* parent, const char* name, const QString& text,
                                const QRect& place, const QString& hint)
{
    return placeButton(parent, name, text, place, hint);
}

std::pair<PictureButton*, QPushButton*> addTextCommand(QWidget* parent, const char* pictureName,
                                                       const char* twinName, const QString& text,
                                                       const QRect& place, const QString& hint)
{
    auto* twin = new QPushButton(text, parent);
    twin->setObjectName(QLatin1String(twinName));
    twin->setGeometry(place);
    twin->setToolTip(hint);
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then go to
    // this hidden one.
    twin->setAutoDefault(false);
    twin->hide();
    TwinlessAccessible::markTwin(twin);
    return {addPictureButton(parent, pictureName, text, place, hint), twin};
}

void onCommand(const std::pair<PictureButton*, QPushButton*>& command, QObject* context,
               const std::function<void()>& slot)
{
    // Each connection keeps its own copy of the slot, and both end when the context is destroyed,
    // so the slot may use the context.
    QObject::connect(command.first, &PictureButton::clicked, context, slot);
    QObject::connect(command.second, &QPushButton::clicked, context, slot);
}
