/*
 * A dialog that shows a report's pages and prints them or saves them as PDF. The printer holds the
 * page the user has chosen, while m_document and m_laidOutFor hold the pages and the page they
 * were laid out for. Page tools change only the printer and then call showPages; document() sees
 * the difference, lays the report out again and brings the two sides together. Printing and saving
 * take their pages from document() too, so they use the same layout as the view.
 */
#include "preview/ReportPreview.h"

#include "core/AppError.h"
#include "core/Cancelled.h"
#include "core/Dialogs.h"
#include "core/Guard.h"
#include "preview/PageView.h"
#include "preview/PreviewIcons.h"
#include "widgets/BackgroundWork.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using PreviewIcons::Tool;

namespace {
// Enough for text and lines placed to a hundredth of a millimetre on paper.
constexpr int kPrinterDpi = 600;

// Looks the text up in the context of Qt's own print preview, so Qt's translations serve here. The
// text must match Qt's source string exactly, or it stays untranslated.
QString qtText(const char* text)
{
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

} // namespace

// Gives nothing only when the user cancelled. Any other exception from the report passes on to the
// caller.
std::optional<PagedReport::Document> layOutUnderProgress(const PagedReport::Report& report,
                                                         const PagedReport::PageFrame& frame,
                                                         const QString& label, int rows,
                                                         QWidget* parent)
{
    std::optional<PagedReport::Document> laidOut;
    try {
        runInBackground(label, rows, parent, [&](WorkSteps& steps) {
            laidOut = report(frame, [&steps] { steps.step(); });
        });
    } catch (const Cancelled&) {
        return std::nullopt;
    }
    return laidOut;
}

// Lays the report out at once, without progress and with an empty step. The report is copied, not
// moved, into the other constructor: the order in which arguments are evaluated is not fixed, and
// a move could empty it before it is called.
ReportPreview::ReportPreview(PagedReport::Report report, QString title, QString suggestedPdfName,
                             Dialogs& dialogs, QWidget* parent)
    : ReportPreview(report, report(PagedReport::frameOf(PagedReport::defaultPageLayout()), {}),
                    std::move(title), std::move(suggestedPdfName), dialogs, parent)
{
}

// The document given must be laid out for the default page, since m_laidOutFor is set to that page
// without a check.
ReportPreview::ReportPreview(PagedReport::Report report, PagedReport::Document laidOut,
                             QString title, QString suggestedPdfName, Dialogs& dialogs,
                             QWidget* parent)
    : QDialog(parent)
    , m_report(std::move(report))
    , m_printer(QPrinter::HighResolution)
    , m_document(std::move(laidOut))
    , m_laidOutFor(PagedReport::defaultPageLayout())
    , m_title(std::move(title))
    , m_suggestedPdfName(std::move(suggestedPdfName))
    , m_dialogs(dialogs)
{
    m_printer.setResolution(kPrinterDpi);
    // Comes before showPages, which compares the printer's page with m_laidOutFor and would lay
    // out again if their frames differed.
    PagedReport::setUpPage(m_printer);
    setObjectName(ObjectNames::ReportPreview);
    setWindowTitle(qtText("Print Preview"));
    // The preview is made with new and frees itself on closing; its creator must not delete it or
    // keep a pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    m_tools = new QToolBar(this);
    m_view = new PageView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tools);
    layout->addWidget(m_view, 1);
    // Makes the page number, the page count and the orientation actions that showPages uses, so it
    // must run before it.
    addTools();
    connect(m_view, &PageView::currentPageChanged, this, [this](int page) {
        // Pages count from 0 in the view and from 1 in the box. Without the blocker the box would
        // call showPage, and scrolling into a page would jump to its top.
        const QSignalBlocker quiet(m_pageNumber);
        m_pageNumber->setValue(page + 1);
    });
    // Escape closes the preview wherever the focus is, the page view included.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    showPages();
    m_view->setFocus();
}

ReportPreview::~ReportPreview() = default;

QAction* ReportPreview::addTool(const char* text, PreviewIcons::Tool icon,
                                const std::function<void()>& triggered)
{
    QAction* action = m_tools->addAction(PreviewIcons::icon(icon, toolInk()), qtText(text));
    // The tool's number stays with its action, so that changeEvent can draw the icon again in
    // another ink.
    action->setData(QVariant::fromValue(int(icon)));
    connect(action, &QAction::triggered, this, [this, triggered] { guard(m_dialogs, triggered); });
    return action;
}

QColor ReportPreview::toolInk() const
{
    return m_tools->palette().color(QPalette::ButtonText);
}

void ReportPreview::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The tools follow a theme changed while the preview is open.
    if (event->type() == QEvent::PaletteChange && m_tools) {
        // Separators, the page number, the page count and the PDF action carry no tool number and
        // are passed by.
        for (QAction* action : m_tools->actions()) {
            if (action->data().isValid())
                action->setIcon(
                    PreviewIcons::icon(PreviewIcons::Tool(action->data().toInt()), toolInk()));
        }
    }
}

void ReportPreview::addTools()
{
    addTool("First page", Tool::FirstPage, [this] { m_view->showPage(0); });
    // No check for the first or last page is needed here, because the view clamps the index.
    addTool("Previous page", Tool::PreviousPage,
            [this] { m_view->showPage(m_view->currentPage() - 1); });
    m_pageNumber = new QSpinBox(m_tools);
    // The value is taken when typing is finished: entering 12 does not go to page 1 on the way.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageNumber->setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(m_pageNumber, &QSpinBox::valueChanged, this,
            [this](int page) { m_view->showPage(page - 1); });
    m_tools->addWidget(m_pageNumber);
    m_pageCount = new QLabel(m_tools);
    m_tools->addWidget(m_pageCount);
    addTool("Next page", Tool::NextPage, [this] { m_view->showPage(m_view->currentPage() + 1); });
    addTool("Last page", Tool::LastPage, [this] { m_view->showPage(m_document.pageCount() - 1); });
    m_tools->addSeparator();

    addTool("Fit width", Tool::FitWidth, [this] { m_view->fitWidth(); });
    addTool("Fit page", Tool::FitPage, [this] { m_view->fitPage(); });
    reachByKeyboard(*addTool("Zoom in", Tool::ZoomIn, [this] { m_view->zoomBy(1.25); }),
                    QKeySequence::ZoomIn);
    reachByKeyboard(*addTool("Zoom out", Tool::ZoomOut, [this] { m_view->zoomBy(0.8); }),
                    QKeySequence::ZoomOut);
    m_tools->addSeparator();

    // The group is exclusive: checking one orientation unchecks the other.
    auto* orientation = new QActionGroup(this);
    m_portrait = addTool("Portrait", Tool::Portrait, [this] { turnPaper(QPageLayout::Portrait); });
    m_landscape =
        addTool("Landscape", Tool::Landscape, [this] { turnPaper(QPageLayout::Landscape); });
    for (QAction* action : {m_portrait, m_landscape}) {
        action->setCheckable(true);
        orientation->addAction(action);
    }
    m_tools->addSeparator();

    addTool("Page setup", Tool::PageSetup, [this] { setUpPage(); });
    reachByKeyboard(*addTool("Print", Tool::Print, [this] { print(); }), QKeySequence::Print);
    m_tools->addSeparator();
    // Added without addTool, as it has no icon and its text is not one of Qt's; it therefore calls
    // guard itself.
    QAction* pdf = m_tools->addAction(tr("Uložit jako PDF"));
    pdf->setObjectName(ObjectNames::SaveAsPdf);
    connect(pdf, &QAction::triggered, this,
            [this] { guard(m_dialogs, [this] { askAndSaveAsPdf(); }); });
    reachByKeyboard(*pdf, QKeySequence::Save);
    // Tab walks the tools as well as the pages.
    for (QToolButton* button : m_tools->findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::TabFocus);
}

// Call it after the action has its text, which goes into the tooltip without the mnemonic mark:
// "Print" with Ctrl+P becomes "Print (Ctrl+P)".
void ReportPreview::reachByKeyboard(QAction& action, QKeySequence::StandardKey key)
{
    action.setShortcut(key);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setToolTip(
        QStringLiteral("%1 (%2)").arg(action.text().remove(QLatin1Char('&')),
                                      action.shortcut().toString(QKeySequence::NativeText)));
}

// Only a showing by the program sets the size. One that comes from the window system, such as
// restoring a minimised window, keeps the size the user gave. On a screen with 1200 pixels
// available the height becomes at least 1080.
void ReportPreview::showEvent(QShowEvent* event)
{
    // Wide enough for every tool and as high as the screen allows: a tool that does not fit goes
    // behind the overflow button, where saving as PDF, the last of them, would not be found.
    if (!event->spontaneous()) {
        const QSize screenSize = screen()->availableSize();
        resize(std::clamp(m_tools->sizeHint().width(), width(), screenSize.width()),
               std::max(height(), screenSize.height() * 9 / 10));
    }
    QDialog::showEvent(event);
}

// Brings the view, the page number's range and the page count in line with document(). The guard
// checks the orientation on every way out, an exception included, and checking an action does not
// trigger it, so turnPaper is not called again.
void ReportPreview::showPages()
{
    // The paper shown turned is the one the pages are laid out for, also after a layout failed.
    const auto markOrientation = qScopeGuard([this] {
        (m_laidOutFor.orientation() == QPageLayout::Landscape ? m_landscape : m_portrait)
            ->setChecked(true);
    });
    const PagedReport::Document& shown = document();
    m_view->setDocument(shown, m_laidOutFor);
    // Follows setDocument because a smaller range can change the number and so call showPage,
    // which must already find the new pages. An empty document still gives the range 1 to 1.
    m_pageNumber->setRange(1, std::max(1, shown.pageCount()));
    m_pageCount->setText(QStringLiteral(" / %1 ").arg(shown.pageCount()));
}

// Returns the pages for the printer's page, laying them out only if its frame differs from that of
// the present ones. The reference is to m_document, whose contents a later layout replaces.
const PagedReport::Document& ReportPreview::document()
{
    const QPageLayout chosen = m_printer.pageLayout();
    if (PagedReport::frameOf(chosen) != PagedReport::frameOf(m_laidOutFor)) {
        // Cancelled or failed, the pages stay on the page they were laid out for.
        auto keepThePage = qScopeGuard([this] { m_printer.setPageLayout(m_laidOutFor); });
        std::optional<PagedReport::Document> laidOut = layOutUnderProgress(
            m_report, PagedReport::frameOf(chosen), tr("Připravuje se tisk…"), 0, this);
        // The guard now puts the printer back. If a turn to landscape is cancelled, printer, pages
        // and checked tool all stay portrait.
        if (!laidOut)
            return m_document;
        // From here the new page is kept: pages and m_laidOutFor must change together, or the next
        // comparison would be made against the wrong page.
        keepThePage.dismiss();
        m_document = std::move(*laidOut);
    }
    m_laidOutFor = chosen;
    return m_document;
}

// Only the printer is turned here; showPages finds the new frame and lays the pages out for it.
void ReportPreview::turnPaper(QPageLayout::Orientation orientation)
{
    m_printer.setPageOrientation(orientation);
    showPages();
}

void ReportPreview::setUpPage()
{
    QPageSetupDialog dialog(&m_printer, this);
    // An accepted dialog has already written its choice into the printer, so only the pages are
    // left to renew.
    if (dialog.exec() == QDialog::Accepted)
        showPages();
}

void ReportPreview::print()
{
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, m_document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The print dialog can change the paper as well, so the pages are brought up to date before
    // any is painted.
    showPages();
    const PagedReport::Document& pages = document();
    const bool range = m_printer.printRange() == QPrinter::PageRange;
    // The printer counts pages from 1 and paint from 0: pages 3 to 5 become 2 to 4. Without a
    // range all pages are painted.
    const int first = range ? m_printer.fromPage() - 1 : 0;
    const int last = range ? m_printer.toPage() - 1 : pages.pageCount() - 1;
    const Painting painted = paintUnderProgress(
        [&](const PagedReport::PageStep& step) {
            return PagedReport::paint(pages, m_printer, step, first, last);
        },
        tr("Tiskne se %1…").arg(m_title));
    // A cancelled print needs no message, so only a failure is told.
    if (painted == Painting::Failed)
        m_dialogs.error(tr("Tisk se nezdařil."));
}

void ReportPreview::askAndSaveAsPdf()
{
    const QString fileName = m_dialogs.saveFile(
        tr("Uložit jako PDF"), OutputFolder::suggest(m_suggestedPdfName), tr("PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // Done before the writing, so the choice is passed on even if the save then fails or is
    // cancelled.
    OutputFolder::remember(fileName);
    saveAsPdf(fileName);
}

// True only when the whole file was written. Cancelling gives false without a message, a failure
// gives false after one.
bool ReportPreview::saveAsPdf(QString fileName)
{
    // The name is taken by value so that it can be completed: "report" becomes "report.pdf", while
    // "Report.PDF" stays as it is.
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fileName += QLatin1String(".pdf");
    const PagedReport::Document& pages = document();
    // Read after document(), which may have just changed m_laidOutFor; taken earlier, it could
    // belong to other pages than those written.
    const QPageLayout pageLayout = m_laidOutFor;
    Painting painted = Painting::Failed;
    try {
        painted = paintUnderProgress(
            [&](const PagedReport::PageStep& step) {
                return PagedReport::writePdf(pages, fileName, m_title, pageLayout, step);
            },
            tr("Ukládá se soubor %1…").arg(QFileInfo(fileName).fileName()));
    } catch (const AppError& refused) {
        // A refusal raised as AppError brings its own message; a painting that merely returns
        // false gets the general one below.
        m_dialogs.error(refused.message());
        return false;
    }
    if (painted == Painting::Failed)
        m_dialogs.error(
            Failure(Failure::Kind::CannotWriteFile, {QDir::toNativeSeparators(fileName)})
                .message());
    return painted == Painting::Done;
}

// Turns the three ways a painting can end into one result: Cancelled if it was stopped, otherwise
// Done or Failed by what the painting returned. Other exceptions pass through.
ReportPreview::Painting
ReportPreview::paintUnderProgress(const std::function<bool(const PagedReport::PageStep&)>& painting,
                                  const QString& label)
{
    bool painted = false;
    try {
        // The total is the page count of m_document, so callers fetch document() first. The
        // painting reports how many pages are done so far, not single steps, hence setDone.
        runInBackground(label, m_document.pageCount(), this, [&](WorkSteps& steps) {
            painted = painting([&steps](int pages) { steps.setDone(pages); });
        });
    } catch (const Cancelled&) {
        return Painting::Cancelled;
    }
    return painted ? Painting::Done : Painting::Failed;
}
