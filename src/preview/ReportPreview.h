#pragma once

#include "preview/PreviewIcons.h"
#include "report/PagedReport.h"

#include <QDialog>
#include <QKeySequence>
#include <QPageLayout>
#include <QPrinter>
#include <optional>

class Dialogs;
class PageView;
class QLabel;
class QSpinBox;
class QToolBar;

// Lays the report out for the page under a progress dialog over the parent, which shows after
// half a second with "Zrušit"; none when the user cancels. A total of rows of zero shows a busy
// bar.
std::optional<PagedReport::Document> layOutUnderProgress(const PagedReport::Report& report,
                                                         const PagedReport::PageFrame& frame,
                                                         const QString& label, int rows,
                                                         QWidget* parent);

// The print preview of a paged report: its pages one under another, made only as they come in
// sight; tools to turn the pages, zoom, turn the paper, set up the page and the printer, print,
// and save the same pages as a PDF file. The report is laid out again for the page the user
// chooses (landscape, another paper), on screen, on paper and in the PDF. Printing and saving run
// on a thread of their own under a progress dialog. Every tool is reached by Tab, printing and
// saving also by Ctrl+P and Ctrl+S, and Escape closes it. It is not modal and deletes itself
// when it closes.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    // The PDF takes the title; a file of the suggested name in the last folder saved to is
    // offered.
    ReportPreview(PagedReport::Report report, QString title, QString suggestedPdfName,
                  Dialogs& dialogs, QWidget* parent);
    // The same, with the report already laid out for the page of defaultPageLayout() (a long
    // report is laid out under its progress dialog before the preview opens).
    ReportPreview(PagedReport::Report report, PagedReport::Document laidOut, QString title,
                  QString suggestedPdfName, Dialogs& dialogs, QWidget* parent);
    ~ReportPreview() override;

    // The printer the pages are laid out for: its page layout is the one the user chose.
    QPrinter* printer() { return &m_printer; }
    // Writes the pages, as laid out for the page chosen, to a PDF file; ".pdf" is added to a name
    // without it. False, after an error box, when the file cannot be written; false without one
    // when the user cancels.
    bool saveAsPdf(QString fileName);
    // The report as laid out for the printer's page.
    const PagedReport::Document& document();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addTools();
    // The colour the tools are drawn in: the text colour of the toolbar's palette.
    QColor toolInk() const;
    // A tool named by Qt's own text of its preview, which is translated.
    QAction* addTool(const char* qtText, PreviewIcons::Tool icon,
                     const std::function<void()>& triggered);
    void showPages();
    void showPageCount();
    void turnPaper(QPageLayout::Orientation orientation);
    void setUpPage();
    void print();
    void askAndSaveAsPdf();
    // Paints the document on a thread of its own under a progress dialog: a long printout
    // leaves the window painted and the user able to cancel it.
    enum class Painting { Done, Failed, Cancelled };
    Painting paintUnderProgress(const std::function<bool(const PagedReport::PageStep&)>& painting,
                                const QString& label);
    // Gives a tool its standard shortcut, named in its tooltip.
    static void reachByKeyboard(QAction& action, QKeySequence::StandardKey key);

    PagedReport::Report m_report;
    QPrinter m_printer;
    // The report as last laid out, and the page layout it was laid out for.
    PagedReport::Document m_document;
    QPageLayout m_laidOutFor;
    QString m_title;
    QString m_suggestedPdfName;
    Dialogs& m_dialogs;
    QToolBar* m_tools = nullptr;
    PageView* m_view = nullptr;
    QSpinBox* m_pageNumber = nullptr;
    QLabel* m_pageCount = nullptr;
    QAction* m_portrait = nullptr;
    QAction* m_landscape = nullptr;
};
