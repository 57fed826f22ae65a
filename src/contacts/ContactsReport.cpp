#include "contacts/ContactsReport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace ContactsReport {

namespace {

// The layout, in millimetres.
constexpr qreal kMargin = 10.0;
constexpr qreal kPrintableHeight = 297.0 - 2 * kMargin;
constexpr qreal kBandWidth = 190.17;
constexpr qreal kTitleHeight = 10.58;
constexpr qreal kHeaderHeight = 6.28;
constexpr qreal kDetailHeight = 5.29;
constexpr qreal kFooterHeight = 6.61;
constexpr qreal kBoxTop = 0.99;
constexpr qreal kBoxHeight = 4.63;
constexpr qreal kTitleHeightOfBox = 8.93;
constexpr qreal kFooterTop = 1.98;
constexpr qreal kFooterLeft = 0.99;

struct Column {
    const char* title;
    qreal headerLeft;
    qreal detailLeft;
    qreal right;
};

// Surname, first name, address, telephone, mobile, e-mail. A detail box ends where its header
// ends; the surname box starts a little further right than its header. The e-mail boxes reach
// into the right margin.
constexpr Column kColumns[] = {
    {"Příjmení", 0.99, 1.98, 0.99 + 23.15},    {"Jméno", 24.47, 24.47, 24.47 + 23.48},
    {"Adresa", 48.29, 48.29, 48.29 + 57.88},   {"Telefon", 106.49, 106.49, 106.49 + 22.82},
    {"Mobil", 129.65, 129.65, 129.65 + 22.16}, {"E-mail", 152.14, 152.14, 152.14 + 43.66}};

class PageBuilder {
public:
    explicit PageBuilder(QList<Page>& pages)
        : m_pages(pages)
    {
    }

    void startPage(bool withTitle)
    {
        m_pages.append(Page());
        m_top = 0;
        if (withTitle) {
            add({0, kBoxTop, kBandWidth, kTitleHeightOfBox},
                QStringLiteral("Stadovar 2006 - Kontakty"), Style::Title,
                Qt::AlignHCenter | Qt::AlignTop);
            m_top += kTitleHeight;
        }
        for (const Column& column : kColumns) {
            add({column.headerLeft, m_top + kBoxTop, column.right - column.headerLeft, kBoxHeight},
                QString::fromUtf8(column.title), Style::Header, Qt::AlignLeft | Qt::AlignTop);
        }
        m_top += kHeaderHeight;
    }

    bool detailFits() const
    {
        // A small tolerance, so that rounding never drops a line that fits exactly.
        return m_top + kDetailHeight <= kPrintableHeight - kFooterHeight + 1e-6;
    }

    void addDetail(const Line& line)
    {
        for (size_t i = 0; i < line.size(); ++i) {
            const Column& column = kColumns[i];
            add({column.detailLeft, m_top + kBoxTop, column.right - column.detailLeft, kBoxHeight},
                line[i], Style::Detail, Qt::AlignLeft | Qt::AlignTop);
        }
        m_top += kDetailHeight;
    }

    void addFooters(const QString& date)
    {
        const qreal top = kPrintableHeight - kFooterHeight + kFooterTop;
        for (int page = 0; page < m_pages.size(); ++page) {
            const qreal width = kBandWidth - kFooterLeft;
            m_pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                                  QStringLiteral("Vytištěno: ") + date,
                                  Style::Footer,
                                  Qt::AlignLeft | Qt::AlignTop});
            m_pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                                  QStringLiteral("Strana") + QString::number(page + 1),
                                  Style::Footer,
                                  Qt::AlignRight | Qt::AlignTop});
        }
    }

private:
    void add(const QRectF& box, const QString& text, Style style, Qt::Alignment alignment)
    {
        m_pages.last().append({box, text, style, alignment});
    }

    QList<Page>& m_pages;
    qreal m_top = 0;
};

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
    case Style::Detail:
    case Style::Footer:
        font.setPointSize(8);
        break;
    }
    return font;
}

void paintItem(QPainter& painter, const Item& item, qreal dotsPerMmX, qreal dotsPerMmY)
{
    const QRectF box(item.box.x() * dotsPerMmX, item.box.y() * dotsPerMmY,
                     item.box.width() * dotsPerMmX, item.box.height() * dotsPerMmY);
    painter.setFont(fontOf(item.style));
    painter.setPen(item.style == Style::Title ? QColor(0, 0, 128) : QColor(Qt::black));
    // A value wider than its box ends with an ellipsis at the box's end: the line keeps its
    // height, and no half line shows.
    const QString text =
        item.style == Style::Detail
            ? painter.fontMetrics().elidedText(item.text, Qt::ElideRight, int(box.width()))
            : item.text;
    const bool wraps = item.style == Style::Header || item.style == Style::Title;
    painter.save();
    painter.setClipRect(box);
    painter.drawText(box, int(item.alignment) | (wraps ? Qt::TextWordWrap : 0), text);
    painter.restore();
    if (item.style == Style::Header) {
        painter.setPen(QPen(Qt::black, 0.2 * dotsPerMmY));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    }
}

} // namespace

QList<Page> layOut(const QList<Line>& lines, const QString& date)
{
    QList<Page> pages;
    PageBuilder builder(pages);
    builder.startPage(true);
    for (const Line& line : lines) {
        if (!builder.detailFits())
            builder.startPage(false);
        builder.addDetail(line);
    }
    builder.addFooters(date);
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

bool writePdf(const QList<Page>& pages, const QString& fileName)
{
    QPdfWriter writer(fileName);
    writer.setCreator(QStringLiteral("Stadovar 2006"));
    writer.setTitle(QStringLiteral("Stadovar 2006 - Kontakty"));
    setUpPage(writer);
    return paint(pages, writer);
}

} // namespace ContactsReport
