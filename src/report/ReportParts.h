#pragma once

// What the layout and the pages it makes share: the measures of a page, the sections and the
// plan of each page, and the breaking of texts into lines.

#include "ledger/StoredRows.h"
#include "report/PagedReport.h"
#include "report/TextFit.h"

#include <QImage>
#include <optional>

namespace PagedReport {

// The layout, in millimetres.
inline constexpr qreal kTitleHeight = 10.58;
inline constexpr qreal kHeaderHeight = 6.28;
inline constexpr qreal kDetailHeight = 5.29;
inline constexpr qreal kFooterHeight = 6.61;
inline constexpr qreal kBoxTop = 0.99;
inline constexpr qreal kBoxHeight = 4.63;
inline constexpr qreal kTitleHeightOfBox = 8.93;
inline constexpr qreal kSubtitleHeight = 5.29;
inline constexpr qreal kFooterTop = 1.98;
inline constexpr qreal kFooterLeft = 0.99;

// Breaks the texts of the lines and sums into the lines a column holds, in millimetres, on an
// image of a printer's resolution: the layout is done before any device is painted.
class LineBreaker {
public:
    LineBreaker();
    // The text's lines within the width: broken between words, and within a word only when the
    // word alone is wider than the column.
    QStringList lines(const QString& text, qreal width) const;
    // How many lines the text takes; most texts are told without laying them out.
    qsizetype lineCount(const QString& text, qreal width) const;
    // What a row of that many lines adds to the height of a row of one.
    qreal heightBeyondOneLine(qsizetype lines) const { return qreal(lines - 1) * m_lineSpacing; }

private:
    void appendLines(const QString& part, qreal dots, QStringList& lines) const;

    QImage m_device;
    QFont m_font;
    std::optional<TextFit> m_fit;
    qreal m_lineSpacing = 0;
};

// A section: its title and columns, its rows as printed, its sums, or a picture on its one page.
struct Section {
    QString title;
    QString subtitle;
    QList<Column> columns;
    // What the columns' header takes beyond its one line, where a title wraps in its column.
    qreal headerBeyondOneLine = 0;
    StoredRows rows = {};
    QStringList sums = {};
    std::optional<Item> picture = {};
};

// A page: the rows of its section it shows, whether it opens the section under its title and
// whether the section's sums end it.
struct PagePlan {
    qsizetype section;
    bool opensSection;
    qsizetype firstRow;
    qsizetype rowCount = 0;
    bool endsWithSums = false;
};

struct Document::Content {
    Layout::Form form;
    PageFrame frame;
    // None for rows of one height.
    std::shared_ptr<const LineBreaker> breaker;
    QList<Section> sections;
    QList<PagePlan> pages;
    QString date;
    Words words;
};

// The height of a page's title, subtitle and columns' header.
qreal headHeight(const Section& section, bool opensSection);
// The height of a row of the texts in the columns: one line each, unless a breaker breaks them.
qreal rowHeight(const LineBreaker* breaker, const QList<Column>& columns, const QStringList& texts);

} // namespace PagedReport
