#pragma once

#include "io/TableFile.h"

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
#include <optional>

class QPagedPaintDevice;
class QPainter;

// A printed listing: A4 portrait with 10 mm margins; a title where a section begins, the column
// header on every page, a line a row (more when a text needs them) and a footer with the print
// date and "Strana 3 z 12" on every page. The layout is worked out in millimetres first, in one
// pass over the rows, so that it can be read without painting; each page is then made when it is
// asked for and painted on any paged device: the preview's page, a printer, a PDF file.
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
    // Shared, and none for a text: a QPicture allocates even when empty, and a page has hundreds
    // of items.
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

class Document;
// The layout's parts, known to it and to the pages it makes.
class LineBreaker;
struct Section;
struct PagePlan;

// Lays out pages section by section. A text too long for its column is broken into lines
// there, and its row grows; a line of sums takes the last rows of its table along to a new page
// rather than stand alone. The layout keeps the rows and where each page begins, not the pages:
// a page is made when it is asked for.
// The report's own words, given by the window that lays it out: its footer ("Vytištěno: %1",
// "Strana %1 z %2", "Strana%1"), the first cell of a line of sums, and money ("%1 Kč").
struct Words {
    QString printedOn;
    QString pageOfPages;
    QString pageNumber;
    QString sums;
    QString money;
};

class Layout {
public:
    // A listing's rows grow to hold their texts, and its footer says "Strana 3 z 12". The
    // contact list keeps the form it has always had: rows of one height, which cut what does
    // not fit, and "Strana3".
    enum class Form { Listing, ContactList };
    explicit Layout(Words words, Form form = Form::Listing, PageFrame frame = {});
    ~Layout();
    Layout(Layout&&) noexcept;
    Layout& operator=(Layout&&) noexcept;

    // Called for every row laid out: a long report tells its progress by it.
    void setRowStep(std::function<void()> step) { m_rowStep = std::move(step); }

    // A section starts on a new page under its title, with the columns' header.
    // A subtitle under the title says what the rows are, as the search that found them.
    void startSection(const QString& title, const QList<Column>& columns,
                      const QString& subtitle = {});
    // A line of the section; a line that does not fit starts a new page with the header.
    void addLine(const QStringList& texts);
    // A line of sums, set apart from the lines above it; the section's last.
    void addSums(const QStringList& texts);
    // A picture under a title, as wide as the page (or as high as it leaves), on a page of its
    // own.
    void addPicture(const QString& title, const QImage& picture);
    // The same for a drawing of the given size, printed as its painting commands.
    void addDrawing(const QString& title, const QPicture& drawing, QSizeF size);
    // A table as a section of its own: its title, its columns as wide as their shares of the
    // widths (numbers to the right, money with a thousands space and "Kč"), a line a row, and,
    // when asked, a line that sums the amounts and the pieces. The rows are read once, as they
    // come.
    enum class Sums { Added, None };
    void addTable(const QString& title, const QList<TableFile::Column>& columns,
                  const QList<int>& widths, const TableFile::Rows& rows, Sums sums = Sums::Added,
                  const QString& subtitle = {});
    // The sections of another layout of the same page, after these.
    void append(Layout&& next);
    int pageCount() const;
    // The document, with the footers of the given print date; the layout is done with then.
    Document finish(const QString& date);

private:
    void startPage(bool opensSection);
    bool fits(qreal height) const;
    void planRow(qreal height);
    void carryRowsToANewPage();
    void pullRowsFromThePreviousPage(qsizetype wanted);
    void placePicture(const QString& title, Item item, QSizeF size);

    Words m_words;
    Form m_form;
    PageFrame m_frame;
    std::function<void()> m_rowStep;
    std::shared_ptr<const LineBreaker> m_breaker;
    QList<Section> m_sections;
    QList<PagePlan> m_pages;
    // The heights of the rows on this page and on the page before, of the same table.
    QList<qreal> m_rowsOnPage;
    QList<qreal> m_rowsOnPreviousPage;
    qreal m_top = 0;
};

// A laid-out report. Its pages are made one by one when asked for, from the rows the layout
// kept: a report of a hundred thousand rows holds its texts, not its pages. A copy shares them.
class Document {
public:
    Document();
    int pageCount() const;
    // The page's items, its footer included.
    Page page(int index) const;
    // Every page at once: for short reports.
    QList<Page> pages() const;

private:
    friend class Layout;
    struct Content;
    explicit Document(std::shared_ptr<const Content> content);
    std::shared_ptr<const Content> m_content;
};

// The font a text of the style is printed in.
QFont fontOf(Style style);

// A report laid out for any page: laid out again when the user turns the paper or changes it.
// The step is called for every row laid out: a long report tells its progress by it.
using RowStep = std::function<void()>;
using Report = std::function<Document(const PageFrame&, const RowStep&)>;

// A4 portrait with the report's margins.
QPageLayout defaultPageLayout();
// Sets the device to A4 portrait with the report's margins.
void setUpPage(QPagedPaintDevice& device);
// Called after each page painted; throws Cancelled to stop.
using PageStep = std::function<void(int painted)>;
// Paints the pages, from the first to the last given (all when none is given), on a device set
// up by setUpPage(); false when the device cannot be painted on (a file that cannot be written,
// for instance).
bool paint(const Document& document, QPagedPaintDevice& device, const PageStep& step = {},
           int firstPage = 0, std::optional<int> lastPage = {});
// Paints one page with its top left corner at the painter's origin, at the given dots a
// millimetre: the preview's page on the screen.
void paintPage(const Page& page, QPainter& painter, qreal dotsPerMm);
// Writes the pages to a PDF file of that title, on pages of the layout they were laid out for;
// false when the pages cannot be painted into it, an AppError naming the file when it may not or
// cannot be written. The file is whole or not there: an old file of the name stays until the new
// one is written, and a cancel leaves it as it was.
bool writePdf(const Document& document, const QString& fileName, const QString& title,
              const QPageLayout& pageLayout = defaultPageLayout(), const PageStep& step = {});

} // namespace PagedReport
