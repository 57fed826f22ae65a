#include "report/PagedReport.h"

#include "report/ReportParts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <numeric>

namespace PagedReport {

namespace {

// The band's first column starts a little inside it; a column keeps a gap from the next, so
// that a number aligned to its right edge never runs into the text beside it.
constexpr qreal kBandInset = 0.99;
constexpr qreal kColumnGap = 2.5;
// Rows a sums line keeps with it on its page.
constexpr int kRowsKeptWithSums = 2;
// Texts are broken into lines for a width a little narrower than their box: the device that
// paints them may set them a hair wider than the one that measured them.
constexpr qreal kWrapReserve = 0.98;
constexpr qreal kBreakerDotsPerMm = 1200 / 25.4;

qreal sum(const QList<qreal>& heights)
{
    return std::accumulate(heights.begin(), heights.end(), 0.0);
}

QString moneyText(const Words& words, qint64 crowns)
{
    return words.money.arg(QLocale().toString(crowns));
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

QList<Column> columnsAcross(const QStringList& titles, const QList<int>& widths,
                            const QList<Qt::Alignment>& alignments, qreal bandWidth)
{
    const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
    QList<Column> columns;
    qreal left = kBandInset;
    for (int i = 0; i < titles.size(); ++i) {
        const qreal right = left + (bandWidth - kBandInset + kColumnGap) * widths[i] / total;
        columns.append({titles[i], left, left, right - kColumnGap, alignments.value(i)});
        left = right;
    }
    return columns;
}

LineBreaker::LineBreaker()
    : m_device(1, 1, QImage::Format_Mono)
{
    m_device.setDotsPerMeterX(int(kBreakerDotsPerMm * 1000));
    m_device.setDotsPerMeterY(int(kBreakerDotsPerMm * 1000));
    // Details and sums share their size; the bold face is the wider of the two.
    m_font = fontOf(Style::Sum);
    m_fit.emplace(m_font, &m_device);
    m_lineSpacing = QFontMetricsF(m_font, &m_device).lineSpacing() / kBreakerDotsPerMm;
}

QStringList LineBreaker::lines(const QString& text, qreal width) const
{
    const qreal dots = width * kWrapReserve * kBreakerDotsPerMm;
    if (m_fit->surelyFits(text, dots))
        return {text};
    // A kind's name joins its words with "_": a line may break after one, as between words.
    QString unbroken = text;
    unbroken.replace(QLatin1Char('\n'), QChar::LineSeparator);
    unbroken.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    // Laying out a word is slower the longer it is: a text is laid out in parts of a bounded
    // length, split where it has a blank.
    constexpr qsizetype kPart = 2048;
    QStringList lines;
    for (qsizetype start = 0; start < unbroken.size();) {
        qsizetype end = std::min(unbroken.size(), start + kPart);
        if (end < unbroken.size()) {
            const qsizetype blank = unbroken.lastIndexOf(QLatin1Char(' '), end - 1);
            if (blank > start)
                end = blank + 1;
        }
        appendLines(unbroken.mid(start, end - start), dots, lines);
        start = end;
    }
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

void LineBreaker::appendLines(const QString& part, qreal dots, QStringList& lines) const
{
    QTextLayout layout(part, m_font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(dots);
        QString shown = part.mid(line.textStart(), line.textLength());
        shown.remove(QChar(0x200B));
        while (!shown.isEmpty() && (shown.back().isSpace()))
            shown.chop(1);
        lines.append(shown);
    }
    layout.endLayout();
}

qsizetype LineBreaker::lineCount(const QString& text, qreal width) const
{
    if (m_fit->surelyFits(text, width * kWrapReserve * kBreakerDotsPerMm))
        return 1;
    return lines(text, width).size();
}

qreal headHeight(const Section& section, bool opensSection)
{
    qreal height = kHeaderHeight + section.headerBeyondOneLine;
    if (opensSection && !section.title.isEmpty())
        height += kTitleHeight;
    if (opensSection && !section.subtitle.isEmpty())
        height += kSubtitleHeight;
    return height;
}

qreal rowHeight(const LineBreaker* breaker, const QList<Column>& columns, const QStringList& texts)
{
    if (!breaker)
        return kDetailHeight;
    qsizetype most = 1;
    for (int i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        most = std::max(most, breaker->lineCount(texts.value(i), column.right - column.detailLeft));
    }
    return kDetailHeight + breaker->heightBeyondOneLine(most);
}

Layout::Layout(Words words, Form form, PageFrame frame)
    : m_words(std::move(words))
    , m_form(form)
    , m_frame(frame)
    , m_breaker(form == Form::Listing ? std::make_shared<const LineBreaker>() : nullptr)
{
}

Layout::~Layout() = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(Layout&&) noexcept = default;

void Layout::startSection(const QString& title, const QList<Column>& columns,
                          const QString& subtitle)
{
    Section& section = m_sections.emplaceBack();
    section.title = title;
    section.subtitle = subtitle;
    section.columns = columns;
    if (m_breaker) {
        // A column's title wraps rather than losing its unit: "Zisk (Kč)" over two lines. The
        // header is bold, wider than the rows' text it is measured in.
        constexpr qreal kBoldReserve = 0.88;
        qsizetype most = 1;
        for (const Column& column : columns) {
            most = std::max(most,
                            m_breaker->lineCount(column.title, (column.right - column.headerLeft) *
                                                                   kBoldReserve));
        }
        section.headerBeyondOneLine = m_breaker->heightBeyondOneLine(most);
    }
    m_rowsOnPreviousPage.clear();
    startPage(true);
}

void Layout::startPage(bool opensSection)
{
    const Section& section = m_sections.last();
    m_pages.append({m_sections.size() - 1, opensSection, section.rows.size()});
    m_rowsOnPage.clear();
    m_top = headHeight(section, opensSection);
}

bool Layout::fits(qreal height) const
{
    // A small tolerance, so that rounding never drops a line that fits exactly.
    return m_top + height <= m_frame.height - kFooterHeight + 1e-6;
}

void Layout::addLine(const QStringList& texts)
{
    const qreal height = rowHeight(m_breaker.get(), m_sections.last().columns, texts);
    if (!fits(height)) {
        m_rowsOnPreviousPage = std::exchange(m_rowsOnPage, {});
        startPage(false);
    }
    m_sections.last().rows.append(texts);
    m_pages.last().rowCount += 1;
    planRow(height);
}

void Layout::addSums(const QStringList& texts)
{
    const qreal height = rowHeight(m_breaker.get(), m_sections.last().columns, texts);
    // Never alone: the last rows of the table come along to a new page, or the rows before
    // the page's first come over from the page before.
    if (!fits(height))
        carryRowsToANewPage();
    else if (m_rowsOnPage.size() < kRowsKeptWithSums)
        pullRowsFromThePreviousPage(kRowsKeptWithSums - m_rowsOnPage.size());
    m_sections.last().sums = texts;
    m_pages.last().endsWithSums = true;
    planRow(height);
}

void Layout::planRow(qreal height)
{
    if (m_rowStep)
        m_rowStep();
    m_rowsOnPage.append(height);
    m_top += height;
}

void Layout::carryRowsToANewPage()
{
    const qsizetype carried = std::min<qsizetype>(kRowsKeptWithSums, m_rowsOnPage.size());
    const QList<qreal> rows = m_rowsOnPage.last(carried);
    PagePlan& full = m_pages.last();
    full.rowCount -= carried;
    const qsizetype firstCarried = full.firstRow + full.rowCount;
    startPage(false);
    m_pages.last().firstRow = firstCarried;
    m_pages.last().rowCount = carried;
    m_rowsOnPage = rows;
    m_top += sum(rows);
}

void Layout::pullRowsFromThePreviousPage(qsizetype wanted)
{
    // The page before keeps a row of its own: it never shows its header alone.
    const qsizetype pulled = std::min(wanted, m_rowsOnPreviousPage.size() - 1);
    if (pulled <= 0 || m_pages.size() < 2)
        return;
    const QList<qreal> rows = m_rowsOnPreviousPage.last(pulled);
    m_rowsOnPreviousPage.resize(m_rowsOnPreviousPage.size() - pulled);
    m_pages[m_pages.size() - 2].rowCount -= pulled;
    PagePlan& page = m_pages.last();
    page.firstRow -= pulled;
    page.rowCount += pulled;
    m_rowsOnPage = rows + m_rowsOnPage;
    m_top += sum(rows);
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
    startSection(title, {});
    // As wide as the page, or as high as it leaves below the title.
    qreal width = m_frame.width;
    qreal height = size.isEmpty() ? 0 : width * size.height() / size.width();
    const qreal room = m_frame.height - kFooterHeight - m_top;
    if (height > room && height > 0) {
        width *= room / height;
        height = room;
    }
    item.box = QRectF((m_frame.width - width) / 2, m_top, width, height);
    m_sections.last().picture = std::move(item);
    m_top += height;
}

void Layout::addTable(const QString& title, const QList<TableFile::Column>& columns,
                      const QList<int>& widths, const TableFile::Rows& rows, Sums sums,
                      const QString& subtitle)
{
    QStringList titles;
    QList<Qt::Alignment> alignments;
    for (const TableFile::Column& column : columns) {
        titles.append(column.title);
        alignments.append(column.holdsNumbers() ? Qt::AlignRight : Qt::AlignLeft);
    }
    startSection(title, columnsAcross(titles, widths, alignments, m_frame.width), subtitle);
    QList<qint64> totals(columns.size(), 0);
    QStringList texts;
    rows([&](const TableFile::Row& row) {
        texts.clear();
        for (int i = 0; i < columns.size(); ++i) {
            const QString text = QString::fromUtf8(row.value(i));
            bool number = false;
            const qint64 value = text.trimmed().toLongLong(&number);
            texts.append(number && columns[i].holdsMoney() ? moneyText(m_words, value) : text);
            totals[i] += value;
        }
        addLine(texts);
    });
    if (sums == Sums::None ||
        std::none_of(columns.begin(), columns.end(), std::mem_fn(&TableFile::Column::isSummed)))
        return;
    QStringList line{m_words.sums};
    for (int i = 1; i < columns.size(); ++i) {
        if (!columns[i].isSummed())
            line.append(QString());
        else if (columns[i].holdsMoney())
            line.append(moneyText(m_words, totals[i]));
        else
            line.append(QLocale().toString(totals[i]));
    }
    addSums(line);
}

void Layout::append(Layout&& next)
{
    Q_ASSERT(next.m_frame == m_frame && next.m_form == m_form);
    const qsizetype sectionsBefore = m_sections.size();
    for (PagePlan page : std::as_const(next.m_pages)) {
        page.section += sectionsBefore;
        m_pages.append(page);
    }
    m_sections.append(std::move(next.m_sections));
    m_rowsOnPage = std::move(next.m_rowsOnPage);
    m_rowsOnPreviousPage = std::move(next.m_rowsOnPreviousPage);
    m_top = next.m_top;
    next.m_pages.clear();
}

int Layout::pageCount() const
{
    return int(m_pages.size());
}

Document Layout::finish(const QString& date)
{
    return Document(std::make_shared<const Document::Content>(
        Document::Content{m_form, m_frame, m_breaker, std::exchange(m_sections, {}),
                          std::exchange(m_pages, {}), date, m_words}));
}

} // namespace PagedReport
