#include "contacts/ContactsPreview.h"

#include "core/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLayout>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <algorithm>

namespace {
// Enough for text and lines placed to a hundredth of a millimetre on paper.
constexpr int kPrinterDpi = 600;
} // namespace

ContactsPreview::ContactsPreview(QList<ContactsReport::Page> pages, Dialogs& dialogs,
                                 QWidget* parent)
    : QPrintPreviewDialog(parent)
    , m_pages(std::move(pages))
    , m_dialogs(dialogs)
{
    // The preview owns its printer.
    printer()->setResolution(kPrinterDpi);
    ContactsReport::setUpPage(*printer());
    setObjectName(QStringLiteral("ContactsPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { ContactsReport::paint(m_pages, *target); });
    m_tools = findChild<QToolBar*>();
    if (m_tools) {
        m_tools->addSeparator();
        QAction* pdf = m_tools->addAction(QStringLiteral("Uložit jako PDF"));
        pdf->setObjectName(QStringLiteral("SaveAsPdf"));
        connect(pdf, &QAction::triggered, this, &ContactsPreview::askAndSaveAsPdf);
    }
}

void ContactsPreview::showEvent(QShowEvent* event)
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

void ContactsPreview::askAndSaveAsPdf()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Uložit jako PDF"),
        QDir::home().filePath(QStringLiteral("kontakty.pdf")), QStringLiteral("PDF (*.pdf)"));
    if (!fileName.isEmpty())
        saveAsPdf(fileName);
}

bool ContactsPreview::saveAsPdf(QString fileName)
{
    if (!fileName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fileName += QLatin1String(".pdf");
    if (ContactsReport::writePdf(m_pages, fileName))
        return true;
    m_dialogs.error(
        QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(fileName)));
    return false;
}
