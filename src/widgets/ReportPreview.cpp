#include "widgets/ReportPreview.h"

#include "core/Dialogs.h"
#include "core/Messages.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {
// Enough for text and lines placed to a hundredth of a millimetre on paper.
constexpr int kPrinterDpi = 600;
} // namespace

ReportPreview::ReportPreview(PagedReport::Report report, QString title, QString suggestedPdfName,
                             Dialogs& dialogs, QWidget* parent)
    : QPrintPreviewDialog(parent)
    , m_report(std::move(report))
    , m_title(std::move(title))
    , m_suggestedPdfName(std::move(suggestedPdfName))
    , m_dialogs(dialogs)
{
    // The preview owns its printer.
    printer()->setResolution(kPrinterDpi);
    PagedReport::setUpPage(*printer());
    setObjectName(ObjectNames::ReportPreview);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        // The page the user turned or changed decides the layout.
        PagedReport::paint(pagesFor(target->pageLayout()), *target);
    });
    m_tools = findChild<QToolBar*>();
    if (m_tools) {
        m_tools->addSeparator();
        QAction* pdf = m_tools->addAction(QStringLiteral("Uložit jako PDF"));
        pdf->setObjectName(ObjectNames::SaveAsPdf);
        connect(pdf, &QAction::triggered, this, &ReportPreview::askAndSaveAsPdf);
        reachByKeyboard(*pdf, QKeySequence::Save);
        for (QAction* action : m_tools->actions()) {
            if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                reachByKeyboard(*action, QKeySequence::Print);
        }
        // Tab walks the tools as well as the page.
        for (QToolButton* button : m_tools->findChildren<QToolButton*>())
            button->setFocusPolicy(Qt::TabFocus);
    }
    // Escape closes the preview wherever the focus is, the page view included.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

ReportPreview::ReportPreview(PagedReport::Report report, QList<PagedReport::Page> laidOut,
                             QString title, QString suggestedPdfName, Dialogs& dialogs,
                             QWidget* parent)
    : ReportPreview(std::move(report), std::move(title), std::move(suggestedPdfName), dialogs,
                    parent)
{
    m_pages = std::move(laidOut);
    m_frame = PagedReport::frameOf(printer()->pageLayout());
}

void ReportPreview::reachByKeyboard(QAction& action, QKeySequence::StandardKey key)
{
    action.setShortcut(key);
    action.setToolTip(
        QStringLiteral("%1 (%2)").arg(action.text().remove(QLatin1Char('&')),
                                      action.shortcut().toString(QKeySequence::NativeText)));
}

void ReportPreview::showEvent(QShowEvent* event)
{
    // Qt has given the preview its first size by now. It is widened for every tool, as far as
    // the screen allows: a tool that does not fit goes behind the overflow button, where saving
    // as PDF, the last of them, would not be found.
    if (m_tools && !event->spontaneous()) {
        const QMargins margins = layout()->contentsMargins();
        const int toolsWidth = m_tools->sizeHint().width() + margins.left() + margins.right();
        const int widest = std::max(width(), screen()->availableSize().width());
        resize(std::clamp(toolsWidth, width(), widest), height());
    }
    QPrintPreviewDialog::showEvent(event);
}

void ReportPreview::askAndSaveAsPdf()
{
    const QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit jako PDF"),
                                                          OutputFolder::suggest(m_suggestedPdfName),
                                                          QStringLiteral("PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    OutputFolder::remember(fileName);
    saveAsPdf(fileName);
}

bool ReportPreview::saveAsPdf(QString fileName)
{
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fileName += QLatin1String(".pdf");
    if (PagedReport::writePdf(pages(), fileName, m_title, printer()->pageLayout()))
        return true;
    m_dialogs.error(Messages::cannotWrite(QDir::toNativeSeparators(fileName)));
    return false;
}

const QList<PagedReport::Page>& ReportPreview::pages()
{
    return pagesFor(printer()->pageLayout());
}

const QList<PagedReport::Page>& ReportPreview::pagesFor(const QPageLayout& pageLayout)
{
    const PagedReport::PageFrame frame = PagedReport::frameOf(pageLayout);
    if (m_frame != frame) {
        m_pages = m_report(frame);
        m_frame = frame;
    }
    return m_pages;
}
