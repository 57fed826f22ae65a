#include "widgets/PrintPreview.h"

#include "core/ProgramModule.h"

QDialog* PrintPreview::make(const QList<PagedReport::Page>& pages, const QString& title,
                            const QString& suggestedPdfName, Dialogs& dialogs, QWidget* parent)
{
    // A module that cannot be loaded is tried again by the next preview.
    static Maker* const maker = ProgramModule::entry<Maker>(QStringLiteral("print"), kMaker,
                                                            QStringLiteral("Náhled tisku"));
    return maker(pages, title, suggestedPdfName, dialogs, parent);
}
