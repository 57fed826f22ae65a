#include "widgets/PagedReport.h"

#include "core/AppTitle.h"
#include "widgets/TextFit.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace PagedReport {

namespace {

// The layout, in millimetres.
constexpr qreal kMargin = 10.0;
constexpr qreal kPrintableHeight = 297.0 - 2 * kMargin;
constexpr qreal kTitleHeight = 10.58;
constexpr qreal kHeaderHeight = 6.28;
constexpr qreal kDetailHeight = 5.29;
constexpr qreal kFooterHeight = 6.61;
constexpr qreal kBoxTop = 0.99;
constexpr qreal kBoxHeight = 4.63;
constexpr qreal kTitleHeightOfBox = 8.93;
constexpr qreal kFooterTop = 1.98;
constexpr qreal kFooterLeft = 0.99;
constexpr qreal kColumnGap = 0.99;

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
    m_painter.setPen(style == Style::Title ? QColor(0, 0, 128) : QColor(Qt::black));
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
    } else {
        // A value wider than its box ends with an ellipsis at the box's end: the line keeps its
        // height, and no half line shows, without a clip of its own.
        m_painter.drawText(box, int(item.alignment), elided(item.text, box.width()));
    }
    if (item.style == Style::Header)
        rule(QLineF(box.bottomLeft(), box.bottomRight()));
    else if (item.style == Style::Sum)
        rule(QLineF(box.topLeft(), box.topRight()));
}

} // namespace

QFont fontOf(Style style)
{
    // Liberation Sans has the metrics of Arial.
    QFont font(QStringLiteral("Liberation Sans"));
    switch (style) {
    case Style::Title:
        font.setPointSize(20);
        font.setBold(true);
        font.setItalic(true);
        break;
    case Style::Header:
        font.setPointSize(10);
        font.setBold(true);
        break;
    case Style::Sum:
        font.setPointSize(8);
        font.setBold(true);
        break;
    case Style::Detail:
    case Style::Footer:
    case Style::Picture:
        font.setPointSize(8);
        break;
    }
    return font;
}

QList<Column> columnsAcross(const QStringList& titles, const QList<int>& widths,
                            const QList<Qt::Alignment>& alignments)
{
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<Column> columns;
    qreal left = kColumnGap;
    for (int i = 0; i < titles.size(); ++i) {
        const qreal right = left + (kBandWidth - kColumnGap) * widths[i] / total;
        columns.append({titles[i], left, left, right - kColumnGap, alignments.value(i)});
        left = right;
    }
    return columns;
}

void Layout::startSection(const QString& title, const QList<Column>& columns)
{
    m_columns = columns;
    startPage(title);
}

void Layout::startPage(const QString& title)
{
    m_pages.append(Page());
    m_top = 0;
    if (!title.isEmpty()) {
        m_pages.last().append({{0, kBoxTop, kBandWidth, kTitleHeightOfBox},
                               title,
                               Style::Title,
                               Qt::AlignHCenter | Qt::AlignTop});
        m_top += kTitleHeight;
    }
    for (const Column& column : std::as_const(m_columns)) {
        m_pages.last().append(
            {{column.headerLeft, m_top + kBoxTop, column.right - column.headerLeft, kBoxHeight},
             column.title,
             Style::Header,
             column.alignment | Qt::AlignTop});
    }
    m_top += kHeaderHeight;
}

bool Layout::lineFits() const
{
    // A small tolerance, so that rounding never drops a line that fits exactly.
    return m_top + kDetailHeight <= kPrintableHeight - kFooterHeight + 1e-6;
}

void Layout::addLine(const QStringList& texts)
{
    addItems(texts, Style::Detail);
}

void Layout::addSums(const QStringList& texts)
{
    addItems(texts, Style::Sum);
}

void Layout::addItems(const QStringList& texts, Style style)
{
    if (!lineFits())
        startPage(QString());
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        m_pages.last().append(
            {{column.detailLeft, m_top + kBoxTop, column.right - column.detailLeft, kBoxHeight},
             texts.value(i),
             style,
             column.alignment | Qt::AlignTop});
    }
    m_top += kDetailHeight;
}

void Layout::addPicture(const QString& title, const QImage& picture)
{
    startSection(title, {});
    const qreal height = picture.isNull() ? 0 : kBandWidth * picture.height() / picture.width();
    m_pages.last().append(
        {{0, m_top, kBandWidth, height}, QString(), Style::Picture, Qt::AlignLeft, picture});
    m_top += height;
}

void Layout::addTable(const QString& title, const QList<TableFile::Column>& columns,
                      const QList<int>& widths, const TableFile::Rows& rows, Sums sums)
{
    QStringList titles;
    QList<Qt::Alignment> alignments;
    for (const TableFile::Column& column : columns) {
        titles.append(column.title);
        alignments.append(column.kind == TableFile::Column::Kind::Text ? Qt::AlignLeft
                                                                       : Qt::AlignRight);
    }
    startSection(title, columnsAcross(titles, widths, alignments));
    QList<qint64> totals(columns.size(), 0);
    rows([&](const TableFile::Row& row) {
        QStringList texts;
        for (int i = 0; i < columns.size(); ++i) {
            texts.append(QString::fromUtf8(row.value(i)));
            totals[i] += row.value(i).trimmed().toLongLong();
        }
        addLine(texts);
    });
    const bool anyAmount = std::any_of(columns.begin(), columns.end(), [](const auto& column) {
        return column.kind == TableFile::Column::Kind::Amount;
    });
    if (sums == Sums::None || !anyAmount)
        return;
    QStringList line{QStringLiteral("Celkem")};
    for (int i = 1; i < columns.size(); ++i) {
        line.append(columns[i].kind == TableFile::Column::Kind::Amount ? QString::number(totals[i])
                                                                       : QString());
    }
    addSums(line);
}

QList<Page> Layout::finish(const QString& date) const
{
    QList<Page> pages = m_pages;
    const qreal top = kPrintableHeight - kFooterHeight + kFooterTop;
    const qreal width = kBandWidth - kFooterLeft;
    for (int page = 0; page < pages.size(); ++page) {
        pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                            QStringLiteral("Vytištěno: ") + date,
                            Style::Footer,
                            Qt::AlignLeft | Qt::AlignTop});
        pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                            QStringLiteral("Strana") + QString::number(page + 1),
                            Style::Footer,
                            Qt::AlignRight | Qt::AlignTop});
    }
    return pages;
}

void setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                     QPageLayout::Millimeter));
}

bool paint(const QList<Page>& pages, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dotsPerMmX = device.logicalDpiX() / 25.4;
    const qreal dotsPerMmY = device.logicalDpiY() / 25.4;
    ItemPainter items(painter, dotsPerMmX, dotsPerMmY);
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        for (const Item& item : pages[page])
            items.paint(item);
    }
    return painter.end();
}

bool writePdf(const QList<Page>& pages, const QString& fileName, const QString& title)
{
    QPdfWriter writer(fileName);
    writer.setCreator(AppTitle);
    writer.setTitle(title);
    setUpPage(writer);
    return paint(pages, writer);
}

} // namespace PagedReport
