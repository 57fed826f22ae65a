#include "report/PagedReport.h"

#include "core/AppTitle.h"
#include "core/OutputFile.h"
#include "report/TextFit.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <optional>

namespace PagedReport {

namespace {

// The page's margins, in millimetres.
constexpr qreal kMargin = 10.0;

// Paints items one after another, setting the painter's font and pen only when an item's style
// differs from the one before: a page of lines is then a run of texts in one state.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, qreal dotsPerMmX, qreal dotsPerMmY)
        : m_painter(painter)
        , m_dotsPerMmX(dotsPerMmX)
        , m_dotsPerMmY(dotsPerMmY)
    {
    }
    void paint(const Item& item);

private:
    void setStyle(Style style);
    void rule(const QLineF& line);
    QString elided(const QString& text, qreal width);

    QPainter& m_painter;
    qreal m_dotsPerMmX;
    qreal m_dotsPerMmY;
    std::optional<Style> m_style;
    // The fit of each style's texts, made when the style is first painted.
    std::array<std::optional<TextFit>, size_t(Style::Picture) + 1> m_fits;
};

QString ItemPainter::elided(const QString& text, qreal width)
{
    std::optional<TextFit>& fit = m_fits[size_t(*m_style)];
    if (!fit)
        fit.emplace(m_painter.font(), m_painter.device());
    if (fit->surelyFits(text, width))
        return text;
    return m_painter.fontMetrics().elidedText(text, Qt::ElideRight, int(width));
}

void ItemPainter::setStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    m_painter.setFont(fontOf(style));
    const bool navy = style == Style::Title || style == Style::Subtitle;
    m_painter.setPen(navy ? QColor(0, 0, 128) : QColor(Qt::black));
}

void ItemPainter::rule(const QLineF& line)
{
    m_painter.setPen(QPen(Qt::black, 0.2 * m_dotsPerMmY));
    m_painter.drawLine(line);
    m_style.reset();
}

void ItemPainter::paint(const Item& item)
{
    const QRectF box(item.box.x() * m_dotsPerMmX, item.box.y() * m_dotsPerMmY,
                     item.box.width() * m_dotsPerMmX, item.box.height() * m_dotsPerMmY);
    if (item.style == Style::Picture && item.drawing) {
        m_painter.save();
        m_painter.translate(box.topLeft());
        // A picture plays itself scaled from the resolution it was drawn at to the device's:
        // the box already scales it to the page, so that is taken back.
        const QPaintDevice* device = m_painter.device();
        m_painter.scale(box.width() / item.drawingSize.width() * item.drawing->logicalDpiX() /
                            device->logicalDpiX(),
                        box.height() / item.drawingSize.height() * item.drawing->logicalDpiY() /
                            device->logicalDpiY());
        m_painter.drawPicture(0, 0, *item.drawing);
        m_painter.restore();
        m_style.reset();
        return;
    }
    if (item.style == Style::Picture) {
        m_painter.drawImage(box, item.picture);
        return;
    }
    setStyle(item.style);
    const bool wraps = item.style == Style::Header || item.style == Style::Title;
    if (wraps) {
        // Wrapped lines beyond the box are cut off.
        m_painter.save();
        m_painter.setClipRect(box);
        m_painter.drawText(box, int(item.alignment) | Qt::TextWordWrap, item.text);
        m_painter.restore();
    } else if (item.text.contains(QLatin1Char('\n'))) {
        // Broken into lines by the layout, which gave the box their height.
        m_painter.drawText(box, int(item.alignment), item.text);
    } else {
        // A value that the layout found to fit: the ellipsis only guards against a device that
        // sets it wider than measured.
        m_painter.drawText(box, int(item.alignment), elided(item.text, box.width()));
    }
    if (item.style == Style::Header)
        rule(QLineF(box.bottomLeft(), box.bottomRight()));
    else if (item.style == Style::Sum)
        rule(QLineF(box.topLeft(), box.topRight()));
}

} // namespace

QPageLayout defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

void setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(defaultPageLayout());
}

void paintPage(const Page& page, QPainter& painter, qreal dotsPerMm)
{
    ItemPainter items(painter, dotsPerMm, dotsPerMm);
    for (const Item& item : page)
        items.paint(item);
}

bool paint(const Document& document, QPagedPaintDevice& device, const PageStep& step, int firstPage,
           std::optional<int> lastPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dotsPerMmX = device.logicalDpiX() / 25.4;
    const qreal dotsPerMmY = device.logicalDpiY() / 25.4;
    ItemPainter items(painter, dotsPerMmX, dotsPerMmY);
    const int last =
        std::min(lastPage.value_or(document.pageCount() - 1), document.pageCount() - 1);
    for (int page = std::max(firstPage, 0); page <= last; ++page) {
        if (page > firstPage && !device.newPage())
            return false;
        for (const Item& item : document.page(page))
            items.paint(item);
        if (step)
            step(page + 1);
    }
    return painter.end();
}

bool writePdf(const Document& document, const QString& fileName, const QString& title,
              const QPageLayout& pageLayout, const PageStep& step)
{
    OutputFile file(fileName);
    {
        QPdfWriter writer(&file.device());
        writer.setCreator(AppTitle);
        writer.setTitle(title);
        writer.setPageLayout(pageLayout);
        if (!paint(document, writer, step))
            return false;
    }
    file.commit();
    return true;
}

} // namespace PagedReport
