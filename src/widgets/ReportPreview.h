#pragma once

#include "widgets/PagedReport.h"

#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <optional>

class Dialogs;
class QToolBar;

// The print preview of a paged report: zoom, pages, printer set-up and printing from Qt's
// preview, and a button that saves the same pages as a PDF file. The report is laid out again
// for the page the user chooses (landscape, another paper), on screen, on paper and in the PDF.
// Every tool is reached by Tab, printing and saving also by Ctrl+P and Ctrl+S, and Escape closes
// it. It is not modal and deletes itself when it closes.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT

public:
    // The PDF takes the title; a file of the suggested name in the home folder is offered.
    ReportPreview(PagedReport::Report report, QString title, QString suggestedPdfName,
                  Dialogs& dialogs, QWidget* parent);
    // The same, with the pages already laid out for the page of defaultPageLayout() (a long
    // report lays them out under its progress dialog before the preview opens).
    ReportPreview(PagedReport::Report report, QList<PagedReport::Page> laidOut, QString title,
                  QString suggestedPdfName, Dialogs& dialogs, QWidget* parent);

    // Writes the pages, as laid out for the page chosen, to a PDF file; ".pdf" is added to a name
    // without it. False, after an error box, when the file cannot be written.
    bool saveAsPdf(QString fileName);
    // The pages for the page layout of the preview's printer.
    const QList<PagedReport::Page>& pages();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void askAndSaveAsPdf();
    const QList<PagedReport::Page>& pagesFor(const QPageLayout& pageLayout);
    // Gives a tool its standard shortcut, named in its tooltip.
    static void reachByKeyboard(QAction& action, QKeySequence::StandardKey key);

    PagedReport::Report m_report;
    // The pages as last laid out, and the page they were laid out for.
    QList<PagedReport::Page> m_pages;
    std::optional<PagedReport::PageFrame> m_frame;
    QString m_title;
    QString m_suggestedPdfName;
    Dialogs& m_dialogs;
    // Qt's own tool bar of the preview, with the PDF button added; none if Qt has none.
    QToolBar* m_tools = nullptr;
};
