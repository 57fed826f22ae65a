#include "contacts/ContactsPreview.h"

#include "core/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QToolBar>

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
    if (auto* tools = findChild<QToolBar*>()) {
        tools->addSeparator();
        QAction* pdf = tools->addAction(QStringLiteral("Uložit jako PDF"));
        pdf->setObjectName(QStringLiteral("SaveAsPdf"));
        connect(pdf, &QAction::triggered, this, &ContactsPreview::askAndSaveAsPdf);
    }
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
    m_dialogs.error(QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(fileName) +
                    QLatin1Char('.'));
    return false;
}
