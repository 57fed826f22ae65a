/*
 * Turns sections, rows, sums and pictures into lists of items boxed in millimetres, and paints
 * those lists on a paged device. Layout keeps a cursor, m_top, that moves down the current page:
 * startSection() sets the columns, then addLine() and addSums() break the texts, check that the
 * row fits and place it. Row marks for the current and the previous page let a line of sums bring
 * rows with it. finish() adds the footers and empties the layout; paint() then scales the boxes to
 * the device's dots through ItemPainter.
 */
#include "widgets/PagedReport.h"

#include "core/AppTitle.h"
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>

namespace PagedReport {

namespace {

// The layout, in millimetres.
constexpr qreal kMargin = 10.0;
// The title, header and detail heights move the layout's cursor down, and the footer's shortens
// the page. The box values below place the texts within those bands; kSubtitleHeight serves as
// both.
constexpr qreal kTitleHeight = 10.58;
constexpr qreal kHeaderHeight = 6.28;
constexpr qreal kDetailHeight = 5.29;
constexpr qreal kFooterHeight = 6.61;
constexpr qreal kBoxTop = 0.99;
constexpr qreal kBoxHeight = 4.63;
constexpr qreal kTitleHeightOfBox = 8.93;
constexpr qreal kSubtitleHeight = 5.29;
constexpr qreal kFooterTop = 1.98;
constexpr qreal kFooterLeft = 0.99;
// The band's first column starts a little inside it; a column keeps a gap from the next, so
// that a number aligned to its right edge never runs into the text beside it.
constexpr qreal kBandInset = 0.99;
constexpr qreal kColumnGap = 2.5;
// Rows a sums line keeps with it on its page.
constexpr int kRowsKeptWithSums = 2;
// Texts are broken into lines for a width a little narrower than their box: the device that
// paints them may set them a hair wider than the one that measured them.
constexpr qreal kWrapReserve = 0.98;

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
    // Empty while the painter's font and pen cannot be relied on, at the start and after a rule or
    // a drawing, so that the next text sets them again.
    std::optional<Style> m_style;
    // The fit of each style's texts, made when the style is first painted.
    std::array<std::optional<TextFit>, size_t(Style::Picture) + 1> m_fits;
};

// Needs setStyle() to have run: it indexes by m_style and measures with the painter's current
// font. Only a text that surelyFits() does not confirm goes through the font metrics and may get
// an ellipsis.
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
    // The rule is 0.2 mm thick: at 1200 dpi, about 47.2 dots a millimetre, that is some 9.4 dots.
    // This pen replaces the one of the style, so m_style is cleared afterwards.
    m_painter.setPen(QPen(Qt::black, 0.2 * m_dotsPerMmY));
    m_painter.drawLine(line);
    m_style.reset();
}

void ItemPainter::paint(const Item& item)
{
    const QRectF box(item.box.x() * m_dotsPerMmX, item.box.y() * m_dotsPerMmY,
                     item.box.width() * m_dotsPerMmX, item.box.height() * m_dotsPerMmY);
    if (item.style == Style::Picture && item.drawing) {
        // A drawing's commands may change the font, the pen and the transform, so they run between
        // save() and restore(). The scale makes drawingSize cover the box: a drawing 400 wide in a
        // box of 4000 dots is enlarged ten times.
        m_painter.save();
        m_painter.translate(box.topLeft());
        m_painter.scale(box.width() / item.drawingSize.width(),
                        box.height() / item.drawingSize.height());
        m_painter.drawPicture(0, 0, *item.drawing);
        m_painter.restore();
        m_style.reset();
        return;
    }
    // An image leaves the font and pen alone, so m_style stays valid here.
    if (item.style == Style::Picture) {
        m_painter.drawImage(box, item.picture);
        return;
    }
    setStyle(item.style);
    // The layout passes titles and headers on unbroken, so the painter wraps them, and the clip
    // keeps further lines out of the rows below.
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
    // The rule is drawn per cell, under a header and above a sum, so it breaks at the gaps between
    // columns. A sums cell without text still gets its rule.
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
    case Style::Subtitle:
        font.setPointSize(10);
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
    // Keep Detail no larger than Sum: LineBreaker measures the texts of both in the Sum font.
    case Style::Detail:
    case Style::Footer:
    case Style::Picture:
        font.setPointSize(8);
        break;
    }
    return font;
}

PageFrame frameOf(const QPageLayout& layout)
{
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    return {area.width(), area.height()};
}

// Widths are indexed directly and their sum is the divisor, so each title needs a width and the
// sum must not be zero. Alignments may be shorter; a missing one gives no alignment flags.
QList<Column> columnsAcross(const QStringList& titles, const QList<int>& widths,
                            const QList<Qt::Alignment>& alignments, qreal bandWidth)
{
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<Column> columns;
    qreal left = kBandInset;
    for (int i = 0; i < titles.size(); ++i) {
        // The gap after the last column falls outside the band, so it is added to the width shared
        // out. Widths 1 and 3 on 190.17 mm share 191.68 mm: the first column runs from 0.99 to
        // 46.41, the second from 48.91 to exactly 190.17.
        const qreal right = left + (bandWidth - kBandInset + kColumnGap) * widths[i] / total;
        columns.append({titles[i], left, left, right - kColumnGap, alignments.value(i)});
        left = right;
    }
    return columns;
}

// Breaks the texts of the lines and sums into the lines a column holds, in millimetres, on an
// image of a printer's resolution: the layout is done before any device is painted.
class Layout::LineBreaker {
public:
    LineBreaker()
        : m_device(1, 1, QImage::Format_Mono)
    {
        // One pixel is enough, as the image only lends its resolution to the measuring: 1200 /
        // 25.4 dots a millimetre, or 47244 a metre.
        m_device.setDotsPerMeterX(int(kDotsPerMm * 1000));
        m_device.setDotsPerMeterY(int(kDotsPerMm * 1000));
        // Details and sums share their size; the bold face is the wider of the two.
        m_font = fontOf(Style::Sum);
        m_fit.emplace(m_font, &m_device);
        m_lineSpacing = QFontMetricsF(m_font, &m_device).lineSpacing() / kDotsPerMm;
    }
    // The text's lines within the width: broken between words, and within a word only when the
    // word alone is wider than the column.
    QStringList lines(const QString& text, qreal width) const
    {
        // A column of 50 mm gives 50 × 0.98 × 47.24, about 2315 dots.
        const qreal dots = width * kWrapReserve * kDotsPerMm;
        if (m_fit->surelyFits(text, dots))
            return {text};
        QString unbroken = text;
        // QTextLayout breaks a line at the line separator but not at a newline character.
        unbroken.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(unbroken, m_font, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it must be set before the line's
            // length is read.
            line.setLineWidth(dots);
            QString part = unbroken.mid(line.textStart(), line.textLength());
            // A line keeps the space or separator it broke at. A separator left there would break
            // the printed text a second time, as cellsOf() joins the lines with newlines.
            while (!part.isEmpty() && (part.back().isSpace()))
                part.chop(1);
            lines.append(part);
        }
        layout.endLayout();
        return lines.isEmpty() ? QStringList{QString()} : lines;
    }
    qreal lineSpacing() const { return m_lineSpacing; }

private:
    static constexpr qreal kDotsPerMm = 1200 / 25.4;
    QImage m_device;
    QFont m_font;
    std::optional<TextFit> m_fit;
    qreal m_lineSpacing = 0;
};

// Only a listing gets a line breaker. The null pointer of the other form is what tells cellsOf()
// to leave texts whole, which keeps those rows at one height.
Layout::Layout(Form form, PageFrame frame)
    : m_form(form)
    , m_frame(frame)
    , m_breaker(form == Form::Listing ? std::make_shared<const LineBreaker>() : nullptr)
{
}

void Layout::startSection(const QString& title, const QList<Column>& columns,
                          const QString& subtitle)
{
    // The columns must be set before startPage(), which prints their header. The marks of the
    // previous page are dropped so that addSums() cannot pull rows of another table under this
    // one.
    m_columns = columns;
    m_rowsOnPreviousPage.clear();
    startPage(title, subtitle);
}

// Leaves m_top where the first row goes. A page that continues a section passes no title, so its
// rows start at 6.28 mm; with a title and a subtitle they start at 10.58 + 5.29 + 6.28 = 22.15 mm.
void Layout::startPage(const QString& title, const QString& subtitle)
{
    m_pages.append(Page());
    m_rowsOnPage.clear();
    m_top = 0;
    if (!title.isEmpty()) {
        m_pages.last().append({{0, kBoxTop, m_frame.width, kTitleHeightOfBox},
                               title,
                               Style::Title,
                               Qt::AlignHCenter | Qt::AlignTop});
        m_top += kTitleHeight;
    }
    if (!subtitle.isEmpty()) {
        m_pages.last().append({{0, m_top, m_frame.width, kSubtitleHeight},
                               subtitle,
                               Style::Subtitle,
                               Qt::AlignHCenter | Qt::AlignTop});
        m_top += kSubtitleHeight;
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

// On a page 277 mm high the rows may reach 270.39 mm. A continued page with its header ending at
// 6.28 mm therefore takes 49 rows of 5.29 mm.
bool Layout::fits(qreal height) const
{
    // A small tolerance, so that rounding never drops a line that fits exactly.
    return m_top + height <= m_frame.height - kFooterHeight + 1e-6;
}

// A row is as tall as its tallest cell: texts of one, three and two lines give most = 3, so extra
// is two line spacings. Missing texts count as empty, and texts beyond the columns are dropped.
Layout::Cells Layout::cellsOf(const QStringList& texts) const
{
    Cells cells;
    qsizetype most = 1;
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        if (!m_breaker) {
            cells.texts.append(texts.value(i));
            continue;
        }
        const QStringList lines =
            m_breaker->lines(texts.value(i), column.right - column.detailLeft);
        most = std::max(most, lines.size());
        cells.texts.append(lines.join(QLatin1Char('\n')));
    }
    cells.extra = m_breaker ? qreal(most - 1) * m_breaker->lineSpacing() : 0;
    return cells;
}

void Layout::addLine(const QStringList& texts)
{
    const Cells cells = cellsOf(texts);
    if (!fits(kDetailHeight + cells.extra)) {
        // Saved before startPage(), which clears the marks and resets m_top; a later addSums()
        // needs them to pull rows over.
        m_rowsOnPreviousPage = m_rowsOnPage;
        m_previousPageBottom = m_top;
        startPage(QString());
    }
    place(cells, Style::Detail);
}

// There are three cases. When the sums do not fit, up to two rows move on with them. When they fit
// below fewer than two rows, the missing ones are pulled from the page before. Below two or more
// rows, nothing moves.
void Layout::addSums(const QStringList& texts)
{
    const Cells cells = cellsOf(texts);
    // Never alone: the last rows of the table come along to a new page, or the rows before
    // the page's first come over from the page before.
    if (!fits(kDetailHeight + cells.extra))
        carryRowsToANewPage();
    else if (m_rowsOnPage.size() < kRowsKeptWithSums)
        pullRowsFromThePreviousPage(kRowsKeptWithSums - m_rowsOnPage.size());
    place(cells, Style::Sum);
}

// Needs a page to append to, so a section must have been started. Sums pass through here too and
// count as a row for the row step.
void Layout::place(const Cells& cells, Style style)
{
    if (m_rowStep)
        m_rowStep();
    // Taken before the cells are appended, so firstItem is the index of the row's first item.
    // Carrying and pulling cut the page's list at that index.
    m_rowsOnPage.append({m_pages.last().size(), m_top});
    for (int i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        m_pages.last().append({{column.detailLeft, m_top + kBoxTop,
                                column.right - column.detailLeft, kBoxHeight + cells.extra},
                               cells.texts[i],
                               style,
                               column.alignment | Qt::AlignTop});
    }
    m_top += kDetailHeight + cells.extra;
}

void Layout::carryRowsToANewPage()
{
    const qsizetype carried = std::min<qsizetype>(kRowsKeptWithSums, m_rowsOnPage.size());
    // This reference must not be used after startPage(), which appends to m_pages and may move the
    // pages in memory.
    Page& full = m_pages.last();
    QList<Item> rows;
    qreal rowsTop = m_top;
    if (carried > 0) {
        const RowMark first = m_rowsOnPage[m_rowsOnPage.size() - carried];
        rows = full.mid(first.firstItem);
        full.resize(first.firstItem);
        rowsTop = first.top;
    }
    const qreal rowsHeight = m_top - rowsTop;
    startPage(QString());
    // Rows that began at 260 mm and now go under a header ending at 6.28 mm move by -253.72 mm;
    // their distances from each other stay.
    for (Item& item : rows)
        item.box.translate(0, m_top - rowsTop);
    m_rowsOnPage.append({m_pages.last().size(), m_top});
    m_pages.last().append(rows);
    m_top += rowsHeight;
}

// Cuts the last rows off the page before and puts them ahead of the rows on this page, which move
// down to make room. Items, marks and both page ends have to change together, or a later move
// would cut in the wrong place.
void Layout::pullRowsFromThePreviousPage(qsizetype wanted)
{
    // The page before keeps a row of its own: it never shows its header alone.
    const qsizetype pulled = std::min(wanted, m_rowsOnPreviousPage.size() - 1);
    // No marks give -1 and a single row gives 0; in both cases the pages stay as they are.
    if (pulled <= 0 || m_pages.size() < 2)
        return;
    const RowMark first = m_rowsOnPreviousPage[m_rowsOnPreviousPage.size() - pulled];
    Page& before = m_pages[m_pages.size() - 2];
    QList<Item> rows = before.mid(first.firstItem);
    before.resize(first.firstItem);
    const QList<RowMark> pulledMarks =
        m_rowsOnPreviousPage.mid(m_rowsOnPreviousPage.size() - pulled);
    m_rowsOnPreviousPage.resize(m_rowsOnPreviousPage.size() - pulled);
    // Measured from the tops, so rows of several lines count in full: a page that ended at 268 mm
    // and gives up the row at 262.71 mm yields 5.29 mm.
    const qreal height = m_previousPageBottom - first.top;
    m_previousPageBottom = first.top;

    Page& page = m_pages.last();
    // The rows go in behind the title and header items and before the first row; on a page without
    // rows, at its end.
    const qsizetype at = m_rowsOnPage.isEmpty() ? page.size() : m_rowsOnPage.first().firstItem;
    const qreal top = m_rowsOnPage.isEmpty() ? m_top : m_rowsOnPage.first().top;
    // Done before the insertion, while the items from this index on are still only the rows
    // already here.
    for (qsizetype i = at; i < page.size(); ++i)
        page[i].box.translate(0, height);
    for (Item& item : rows)
        item.box.translate(0, top - first.top);
    // The gap is opened in one step and then filled, so the items behind it move only once.
    page.insert(at, rows.size(), Item{});
    std::copy(rows.begin(), rows.end(), page.begin() + at);
    for (RowMark& mark : m_rowsOnPage) {
        mark.firstItem += rows.size();
        mark.top += height;
    }
    // The pulled rows keep their distances from the first of them.
    for (qsizetype i = 0; i < pulledMarks.size(); ++i) {
        // With three columns, at = 3 and pulled rows whose items began at 147 and 150, the new
        // marks point to items 3 and 6. Inserting at i keeps them in page order, ahead of the
        // older marks.
        m_rowsOnPage.insert(i, {at + pulledMarks[i].firstItem - first.firstItem,
                                top + pulledMarks[i].top - first.top});
    }
    m_top += height;
}

void Layout::addPicture(const QString& title, const QImage& picture)
{
    placePicture(title, {QRectF(), QString(), Style::Picture, Qt::AlignLeft, picture},
                 picture.size());
}

void Layout::addDrawing(const QString& title, const QPicture& drawing, QSizeF size)
{
    placePicture(title,
                 {QRectF(),
                  QString(),
                  Style::Picture,
                  Qt::AlignLeft,
                  {},
                  std::make_shared<const QPicture>(drawing),
                  size},
                 size);
}

void Layout::placePicture(const QString& title, Item item, QSizeF size)
{
    // Without columns no header text is printed, yet m_top still moves by the header's height,
    // which leaves a strip between title and picture.
    startSection(title, {});
    // As wide as the page, or as high as it leaves below the title.
    qreal width = m_frame.width;
    // An empty size would mean dividing by zero, so it gives a height of 0.
    qreal height = size.isEmpty() ? 0 : width * size.height() / size.width();
    const qreal room = m_frame.height - kFooterHeight - m_top;
    if (height > room && height > 0) {
        // Both sides shrink by one factor. Below a title the default page leaves 253.53 mm: a
        // picture twice as high as wide would need 380.34 mm, so it becomes about 126.8 mm wide
        // and is centred with 31.7 mm on each side.
        width *= room / height;
        height = room;
    }
    item.box = QRectF((m_frame.width - width) / 2, m_top, width, height);
    m_pages.last().append(item);
    m_top += height;
}

namespace {

QString moneyText(qint64 crowns)
{
    return QLocale(QLocale::Czech).toString(crowns) + QStringLiteral(" Kč");
}

} // namespace

void Layout::addTable(const QString& title, const QList<TableFile::Column>& columns,
                      const QList<int>& widths, const TableFile::Rows& rows, Sums sums,
                      const QString& subtitle)
{
    using Kind = TableFile::Column::Kind;
    QStringList titles;
    QList<Qt::Alignment> alignments;
    for (const TableFile::Column& column : columns) {
        titles.append(column.title);
        alignments.append(column.holdsNumbers() ? Qt::AlignRight : Qt::AlignLeft);
    }
    startSection(title, columnsAcross(titles, widths, alignments, m_frame.width), subtitle);
    const auto isMoney = [](Kind kind) { return kind == Kind::Amount || kind == Kind::Price; };
    QList<qint64> totals(columns.size(), 0);
    // Rows arrive one at a time through the callback and are laid out at once, with the totals
    // gathered in the same pass.
    rows([&](const TableFile::Row& row) {
        QStringList texts;
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = QString::fromUtf8(row.value(i));
            bool number = false;
            // A text that is not a whole number gives 0 and sets number to false, so it prints
            // unchanged and adds nothing to the total.
            const qint64 value = text.trimmed().toLongLong(&number);
            texts.append(number && isMoney(columns[i].kind) ? moneyText(value) : text);
            totals[i] += value;
        }
        addLine(texts);
    });
    // Prices are printed as money but not summed. A table with neither amounts nor counts gets no
    // sums line, even when one is asked for.
    const auto summed = [](const TableFile::Column& column) {
        return column.kind == Kind::Amount || column.kind == Kind::Count;
    };
    if (sums == Sums::None || !std::any_of(columns.begin(), columns.end(), summed))
        return;
    // The label takes the first cell, so the totals are printed from the second column on.
    QStringList line{QStringLiteral("Celkem")};
    for (int i = 1; i < columns.size(); ++i) {
        if (columns[i].kind == Kind::Amount)
            line.append(moneyText(totals[i]));
        else if (columns[i].kind == Kind::Count)
            line.append(QLocale(QLocale::Czech).toString(totals[i]));
        else
            line.append(QString());
    }
    addSums(line);
}

QList<Page> Layout::finish(const QString& date)
{
    // The layout is left without pages, so a new section must be started before more rows are
    // added.
    QList<Page> pages = std::exchange(m_pages, {});
    const qreal top = m_frame.height - kFooterHeight + kFooterTop;
    const qreal width = m_frame.width - kFooterLeft;
    for (int page = 0; page < pages.size(); ++page) {
        pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                            QStringLiteral("Vytištěno: ") + date,
                            Style::Footer,
                            Qt::AlignLeft | Qt::AlignTop});
        // The date and the page number share one box and are kept apart only by their alignment.
        pages[page].append({{kFooterLeft, top, width, kBoxHeight},
                            m_form == Form::Listing
                                ? QStringLiteral("Strana %1 z %2").arg(page + 1).arg(pages.size())
                                : QStringLiteral("Strana%1").arg(page + 1),
                            Style::Footer,
                            Qt::AlignRight | Qt::AlignTop});
    }
    return pages;
}

QPageLayout defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

void setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(defaultPageLayout());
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
        // The device starts with a page ready, so newPage() is called only between pages; calling
        // it for the first would leave a blank sheet in front.
        if (page > 0 && !device.newPage())
            return false;
        for (const Item& item : pages[page])
            items.paint(item);
    }
    return painter.end();
}

bool writePdf(const QList<Page>& pages, const QString& fileName, const QString& title,
              const QPageLayout& pageLayout)
{
    QPdfWriter writer(fileName);
    writer.setCreator(AppTitle);
    writer.setTitle(title);
    // Must be set before painting begins. The boxes are scaled by the resolution and not fitted to
    // the paper, so a layout other than the one the pages were made for would cut them or leave
    // space.
    writer.setPageLayout(pageLayout);
    return paint(pages, writer);
}

} // namespace PagedReport
