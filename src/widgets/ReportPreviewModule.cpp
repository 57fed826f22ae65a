// The printing module: the print preview and, with it, Qt's printing.
#include "widgets/PrintPreview.h"
#include "widgets/ReportPreview.h"

#include <type_traits>

// Creates the preview for a caller that finds this function by name at run time. C linkage keeps
// the exported name unmangled, so it must stay equal to the text of PrintPreview::kMaker.
extern "C" Q_DECL_EXPORT QDialog* stadovarMakeReportPreview(const QList<PagedReport::Page>& pages,
                                                            const QString& title,
                                                            const QString& suggestedPdfName,
                                                            Dialogs& dialogs, QWidget* parent)
{
    return new ReportPreview(pages, title, suggestedPdfName, dialogs, parent);
}
// The lookup by name cannot check the signature, so a mismatch with Maker stops the build here.
static_assert(std::is_same_v<decltype(stadovarMakeReportPreview), PrintPreview::Maker>);
