#pragma once

#include "widgets/PagedReport.h"

class Dialogs;
class QDialog;
class QString;
class QWidget;

// The print preview of a paged report (ReportPreview), made by the printing module, which is
// loaded when the first preview opens: a start does not load Qt's printing.
namespace PrintPreview {

// Makes the preview: not yet shown, deleted when it closes. The PDF takes the title; a file of the
// suggested name in the home folder is offered. Throws AppError when the module cannot be loaded.
QDialog* make(const QList<PagedReport::Page>& pages, const QString& title,
              const QString& suggestedPdfName, Dialogs& dialogs, QWidget* parent);

// What the module offers, under the name kMaker.
using Maker = QDialog*(const QList<PagedReport::Page>& pages, const QString& title,
                       const QString& suggestedPdfName, Dialogs& dialogs, QWidget* parent);
inline constexpr char kMaker[] = "stadovarMakeReportPreview";

} // namespace PrintPreview
