/*
 * Makes the pages of a laid-out report one at a time, from the rows and page plans the layout
 * kept. page() looks up the plan and its section, then has a fresh PageMaker append the head, the
 * picture if there is one, the planned rows, the sums and the footer. The maker moves down the
 * page as it goes, so head, rows and sums must be added in that order.
 */
#include "report/PagedReport.h"
#include "report/ReportParts.h"

#include <algorithm>

namespace PagedReport {

namespace {

// Makes a page's items from the top down.
class PageMaker {
public:
    PageMaker(const LineBreaker* breaker, const PageFrame& frame)
        : m_breaker(breaker)
        , m_frame(frame)
    {
    }

    // Moves down by what headHeight() counted when the page was planned; change both together, or
    // rows would run into the footer or end too early.
    void head(const Section& section, bool opensSection)
    {
        if (opensSection && !section.title.isEmpty()) {
            m_page.append({{0, kBoxTop, m_frame.width, kTitleHeightOfBox},
                           section.title,
                           Style::Title,
                           Qt::AlignHCenter | Qt::AlignTop});
            m_top += kTitleHeight;
        }
        if (opensSection && !section.subtitle.isEmpty()) {
            m_page.append({{0, m_top, m_frame.width, kSubtitleHeight},
                           section.subtitle,
                           Style::Subtitle,
                           Qt::AlignHCenter | Qt::AlignTop});
            m_top += kSubtitleHeight;
        }
        for (const Column& column : section.columns) {
            m_page.append({{column.headerLeft, m_top + kBoxTop, column.right - column.headerLeft,
                            kBoxHeight + section.headerBeyondOneLine},
                           column.title,
                           Style::Header,
                           column.alignment | Qt::AlignTop});
        }
        m_top += kHeaderHeight + section.headerBeyondOneLine;
    }

    void row(const QList<Column>& columns, const QStringList& texts, Style style)
    {
        QStringList cells;
        qsizetype mostLines = 1;
        for (int i = 0; i < columns.size(); ++i) {
            // Without a breaker (the contact list) a text stays whole and its row keeps one
            // height, as in rowHeight().
            if (!m_breaker) {
                cells.append(texts.value(i));
                continue;
            }
            const QStringList lines =
                m_breaker->lines(texts.value(i), columns[i].right - columns[i].detailLeft);
            mostLines = std::max(mostLines, lines.size());
            cells.append(lines.join(u'\n'));
        }
        // The cell with the most lines sets the height for all: cells of 1, 3 and 2 lines give
        // every box the room of 3.
        const qreal extra = m_breaker ? m_breaker->heightBeyondOneLine(mostLines) : 0;
        for (int i = 0; i < columns.size(); ++i) {
            const Column& column = columns[i];
            m_page.append({{column.detailLeft, m_top + kBoxTop, column.right - column.detailLeft,
                            kBoxHeight + extra},
                           cells[i],
                           style,
                           column.alignment | Qt::AlignTop});
        }
        m_top += kDetailHeight + extra;
    }

    // The box was placed below the head by placePicture(), so it is used as it stands.
    void picture(const Item& item) { m_page.append(item); }

    void footer(const QString& printedOn, const QString& pageText)
    {
        const qreal top = m_frame.height - kFooterHeight + kFooterTop;
        const qreal width = m_frame.width - kFooterLeft;
        m_page.append({{kFooterLeft, top, width, kBoxHeight},
                       printedOn,
                       Style::Footer,
                       Qt::AlignLeft | Qt::AlignTop});
        // Shares the box of the print date: one text keeps to the left edge, the other to the
        // right.
        m_page.append({{kFooterLeft, top, width, kBoxHeight},
                       pageText,
                       Style::Footer,
                       Qt::AlignRight | Qt::AlignTop});
    }

    Page take() { return std::move(m_page); }

private:
    // Not owned: the document's content keeps it alive while a page is made.
    const LineBreaker* m_breaker;
    PageFrame m_frame;
    Page m_page;
    qreal m_top = 0;
};

} // namespace

// Empty content rather than none, so that pageCount() can read it and give 0.
Document::Document()
    : m_content(std::make_shared<const Content>())
{
}

Document::Document(std::shared_ptr<const Content> content)
    : m_content(std::move(content))
{
}

int Document::pageCount() const
{
    return int(m_content->pages.size());
}

// The index counts from 0 and must be below pageCount(); the footer shows it plus one.
Page Document::page(int index) const
{
    const Content& content = *m_content;
    const PagePlan& plan = content.pages[index];
    const Section& section = content.sections[plan.section];
    PageMaker maker(content.breaker.get(), content.frame);
    maker.head(section, plan.opensSection);
    if (section.picture)
        maker.picture(*section.picture);
    // Rows are numbered within their section: if sums push 2 of 40 rows onward, this page has rows
    // 0 to 37 and the next starts at 38.
    for (qsizetype row = plan.firstRow; row < plan.firstRow + plan.rowCount; ++row)
        maker.row(section.columns, section.rows.row(row), Style::Detail);
    if (plan.endsWithSums)
        maker.row(section.columns, section.sums, Style::Sum);
    const Words& words = content.words;
    maker.footer(words.printedOn.arg(content.date),
                 content.form == Layout::Form::Listing
                     ? words.pageOfPages.arg(index + 1).arg(pageCount())
                     : words.pageNumber.arg(index + 1));
    return maker.take();
}

QList<Page> Document::pages() const
{
    QList<Page> pages;
    for (int index = 0; index < pageCount(); ++index)
        pages.append(page(index));
    return pages;
}

} // namespace PagedReport
