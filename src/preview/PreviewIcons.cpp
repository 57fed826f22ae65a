/*
 * Draws the preview's tool icons with a painter instead of loading them. For each size icon() asks
 * pixmap() for a transparent square scaled to 24 units, and draw() puts the tool's shape on it, so
 * one set of coordinates serves every size.
 */
#include "preview/PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace PreviewIcons {

namespace {

// Drawn on a square of 24 units, in the ink given; a sheet of paper stays white.
void draw(QPainter& painter, Tool tool, const QColor& ink)
{
    // The width is in units and grows with the scale: 1.6 pixels at size 24, 3.2 at 48.
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Points to the side on which the tip lies: a tip at 7 with a base at 18 points left, a tip at
    // 17 with a base at 7 points right.
    const auto triangle = [&](qreal tipX, qreal baseX) {
        QPainterPath path;
        path.moveTo(tipX, 12);
        path.lineTo(baseX, 6);
        path.lineTo(baseX, 18);
        path.closeSubpath();
        painter.fillPath(path, ink);
    };
    // Leaves no brush behind, so that outlines drawn on the sheet afterwards are not filled.
    const auto page = [&](const QRectF& sheet) {
        painter.setBrush(Qt::white);
        painter.drawRect(sheet);
        painter.setBrush(Qt::NoBrush);
    };
    // The glass already holds the minus sign; zooming in adds the upright stroke that makes it a
    // plus.
    const auto magnifier = [&] {
        painter.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        painter.drawLine(QPointF(15, 15), QPointF(21, 21));
        painter.drawLine(QPointF(7, 10), QPointF(13, 10));
    };
    // There is no default branch: a new tool without a case here would get a blank icon.
    switch (tool) {
    case Tool::FirstPage:
        triangle(7, 18);
        painter.drawLine(QPointF(5, 6), QPointF(5, 18));
        break;
    case Tool::PreviousPage:
        triangle(7, 17);
        break;
    case Tool::NextPage:
        triangle(17, 7);
        break;
    case Tool::LastPage:
        triangle(17, 6);
        painter.drawLine(QPointF(19, 6), QPointF(19, 18));
        break;
    case Tool::FitWidth:
        page({4, 3, 16, 18});
        painter.drawLine(QPointF(6, 12), QPointF(18, 12));
        painter.drawPolyline(QPolygonF({{9, 9}, {6, 12}, {9, 15}}));
        painter.drawPolyline(QPolygonF({{15, 9}, {18, 12}, {15, 15}}));
        break;
    case Tool::FitPage:
        page({4, 3, 16, 18});
        painter.drawRect(QRectF(7, 6, 10, 12));
        break;
    case Tool::ZoomIn:
        magnifier();
        painter.drawLine(QPointF(10, 7), QPointF(10, 13));
        break;
    case Tool::ZoomOut:
        magnifier();
        break;
    case Tool::Portrait:
        page({6, 3, 12, 18});
        break;
    case Tool::Landscape:
        page({3, 6, 18, 12});
        break;
    case Tool::PageSetup:
        page({4, 3, 16, 18});
        painter.drawRect(QRectF(7, 6, 10, 12));
        painter.drawLine(QPointF(4, 6), QPointF(7, 6));
        painter.drawLine(QPointF(17, 18), QPointF(20, 18));
        break;
    // The order matters: the body covers the foot of the upper sheet, and the lower sheet is
    // painted over the body.
    case Tool::Print:
        page({7, 3, 10, 7});
        painter.setBrush(ink);
        painter.drawRoundedRect(QRectF(3, 10, 18, 8), 1.5, 1.5);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(7, 15, 10, 6));
        break;
    }
}

QPixmap pixmap(Tool tool, int size, const QColor& ink)
{
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    draw(painter, tool, ink);
    return pixmap;
}

} // namespace

QIcon icon(Tool tool, const QColor& ink)
{
    QIcon icon;
    // The larger size keeps the icon sharp on screens of high density.
    for (const int size : {24, 48})
        icon.addPixmap(pixmap(tool, size, ink));
    return icon;
}

} // namespace PreviewIcons
