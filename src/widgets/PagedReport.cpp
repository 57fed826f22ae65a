#include "widgets/PagedReport.h"

#include "core/AppTitle.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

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

void paintItem(QPainter& painter, const Item& item, qreal dotsPerMmX, qreal dotsPerMmY)
{
    const QRectF box(item.box.x() * dotsPerMmX, item.box.y() * dotsPerMmY,
                     item.box.width() * dotsPerMmX, item.box.height() * dotsPerMmY);
    if (item.style == Style::Picture) {
        painter.drawImage(box, item.picture);
        return;
    }
    painter.setFont(fontOf(item.style));
    painter.setPen(item.style == Style::Title ? QColor(0, 0, 128) : QColor(Qt::black));
    // A value wider than its box ends with an ellipsis at the box's end: the line keeps its
    // height, and no half line shows.
    const bool line = item.style == Style::Detail || item.style == Style::Sum;
    const QString text =
        line ? painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(box.width()))
             : item.text;
    const bool wraps = item.style == Style::Header || item.style == Style::Title;
    painter.save();
    painter.setClipRect(box);
    painter.drawText(box, int(item.alignment) | (wraps ? Qt::TextWordWrap : 0), text);
    painter.restore();
    if (item.style == Style::Header) {
        painter.setPen(QPen(Qt::black, 0.2 * dotsPerMmY));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    } else if (item.style == Style::Sum) {
        painter.setPen(QPen(Qt::black, 0.2 * dotsPerMmY));
        painter.drawLine(box.topLeft(), box.topRight());
    }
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
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        for (const Item& item : pages[page])
            paintItem(painter, item, dotsPerMmX, dotsPerMmY);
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
