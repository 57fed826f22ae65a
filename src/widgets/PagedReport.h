#pragma once

#include "data/TableFile.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;

// A printed listing: A4 portrait with 10 mm margins; a title where a section begins, the column
// header on every page, a line a row (more when a text needs them) and a footer with the print
// date and "Strana 3 z 12" on every page. The layout is worked out in millimetres first, so that it
// can be read without painting, and then painted on any paged device: the preview's printer, a
// printer, a PDF file.
namespace PagedReport {

enum class Style { Title, Subtitle, Header, Detail, Sum, Footer, Picture };

// A text in its box. The box is in millimetres from the top left corner of the printable area
// (inside the margins); a text never grows its box.
struct Item {
    QRectF box;
    QString text;
    Style style;
    Qt::Alignment alignment;
    // A picture fills its box (Style::Picture), keeping its proportions: a drawing, kept as its
    // painting commands (vector in a PDF), of the given size, or else an image.
    QImage picture = {};
    // Shared, and none for a text: a QPicture allocates even when empty, and a long report has
    // hundreds of thousands of items.
    std::shared_ptr<const QPicture> drawing = {};
    QSizeF drawingSize = {};
};

using Page = QList<Item>;

// A column: its header's and its lines' left edges and its right edge, in millimetres.
struct Column {
    QString title;
    qreal headerLeft;
    qreal detailLeft;
    qreal right;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The width of the printable area of A4 portrait, in millimetres.
inline constexpr qreal kBandWidth = 190.17;

// The printable area of a page, in millimetres: A4 portrait within the report's margins, unless
// the user turns the paper or chooses another in the preview.
struct PageFrame {
    qreal width = kBandWidth;
    qreal height = 277.0;
    bool operator==(const PageFrame&) const = default;
};
PageFrame frameOf(const QPageLayout& layout);

// Columns side by side across a band of the width, each as wide as its share of the widths.
QList<Column> columnsAcross(const QStringList& titles, const QList<int>& widths,
                            const QList<Qt::Alignment>& alignments, qreal bandWidth = kBandWidth);

// Lays out pages section by section. A text too long for its column is broken into lines
// there, and its row grows; a line of sums takes the last rows of its table along to a new page
// rather than stand alone.
class Layout {
public:
    // A listing's rows grow to hold their texts, and its footer says "Strana 3 z 12". The
    // contact list keeps the form it has always had: rows of one height, which cut what does
    // not fit, and "Strana3".
    enum class Form { Listing, ContactList };
    explicit Layout(Form form = Form::Listing, PageFrame frame = {});

    // Called for every row laid out: a long report tells its progress by it.
    void setRowStep(std::function<void()> step) { m_rowStep = std::move(step); }

    // A section starts on a new page under its title, with the columns' header.
    // A subtitle under the title says what the rows are, as the search that found them.
    void startSection(const QString& title, const QList<Column>& columns,
                      const QString& subtitle = {});
    // A line of the section; a line that does not fit starts a new page with the header.
    void addLine(const QStringList& texts);
    // A line of sums, set apart from the lines above it.
    void addSums(const QStringList& texts);
    // A picture under a title, as wide as the page (or as high as it leaves), on a page of its
    // own.
    void addPicture(const QString& title, const QImage& picture);
    // The same for a drawing of the given size, printed as its painting commands.
    void addDrawing(const QString& title, const QPicture& drawing, QSizeF size);
    // A table as a section of its own: its title, its columns as wide as their shares of the
    // widths (numbers to the right, money with a thousands space and "Kč"), a line a row, and,
    // when asked, a line that sums the amounts and the pieces.
    enum class Sums { Added, None };
    void addTable(const QString& title, const QList<TableFile::Column>& columns,
                  const QList<int>& widths, const TableFile::Rows& rows, Sums sums = Sums::Added,
                  const QString& subtitle = {});
    // The pages so far, with the footers of the given print date.
    // The layout is done with then: its pages are handed over, not copied.
    QList<Page> finish(const QString& date);
    int pageCount() const { return int(m_pages.size()); }

private:
    class LineBreaker;
    // Where a row begins on the page: its first item and its top.
    struct RowMark {
        qsizetype firstItem;
        qreal top;
    };
    // A row's texts as printed, broken into lines, and the height they add to a row of one line.
    struct Cells {
        QStringList texts;
        qreal extra = 0;
    };
    void startPage(const QString& title, const QString& subtitle = {});
    bool fits(qreal height) const;
    Cells cellsOf(const QStringList& texts) const;
    void place(const Cells& cells, Style style);
    void carryRowsToANewPage();
    void pullRowsFromThePreviousPage(qsizetype wanted);
    void placePicture(const QString& title, Item item, QSizeF size);

    Form m_form;
    PageFrame m_frame;
    std::function<void()> m_rowStep;
    std::shared_ptr<const LineBreaker> m_breaker;
    QList<Page> m_pages;
    QList<Column> m_columns;
    QList<RowMark> m_rowsOnPage;
    // The rows of the page before, of the same table, and where they ended.
    QList<RowMark> m_rowsOnPreviousPage;
    qreal m_previousPageBottom = 0;
    qreal m_top = 0;
};

// The font a text of the style is printed in.
QFont fontOf(Style style);

// A report laid out for any page: laid out again when the user turns the paper or changes it.
using Report = std::function<QList<Page>(const PageFrame&)>;

// A4 portrait with the report's margins.
QPageLayout defaultPageLayout();
// Sets the device to A4 portrait with the report's margins.
void setUpPage(QPagedPaintDevice& device);
// Paints the pages on a device set up by setUpPage(); false when the device cannot be painted
// on (a file that cannot be written, for instance).
bool paint(const QList<Page>& pages, QPagedPaintDevice& device);
// Writes the pages to a PDF file of that title, on pages of the layout they were laid out for;
// false when it cannot be written.
bool writePdf(const QList<Page>& pages, const QString& fileName, const QString& title,
              const QPageLayout& pageLayout = defaultPageLayout());

} // namespace PagedReport
