#pragma once

#include "widgets/PagedReport.h"

#include <QKeySequence>
#include <QPrintPreviewDialog>

class Dialogs;
class QToolBar;

// The print preview of a paged report: zoom, pages, printer set-up and printing from Qt's
// preview, and a button that saves the same pages as a PDF file. Every tool is reached by Tab,
// printing and saving also by Ctrl+P and Ctrl+S, and Escape closes it. It is not modal and
// deletes itself when it closes.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT

public:
    // The PDF takes the title; a file of the suggested name in the home folder is offered.
    ReportPreview(QList<PagedReport::Page> pages, QString title, QString suggestedPdfName,
                  Dialogs& dialogs, QWidget* parent);

    // Writes the pages to a PDF file; ".pdf" is added to a name without it. False, after an
    // error box, when the file cannot be written.
    bool saveAsPdf(QString fileName);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void askAndSaveAsPdf();
    // Gives a tool its standard shortcut, named in its tooltip.
    static void reachByKeyboard(QAction& action, QKeySequence::StandardKey key);

    QList<PagedReport::Page> m_pages;
    QString m_title;
    QString m_suggestedPdfName;
    Dialogs& m_dialogs;
    // Qt's own tool bar of the preview, with the PDF button added; none if Qt has none.
    QToolBar* m_tools = nullptr;
};
