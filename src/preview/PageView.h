#pragma once

#include "report/PagedReport.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QPageLayout>

// The pages of a document one under another on a grey desk, at a zoom that fits the page's width,
// the whole page, or a step the user chose. Only the pages in sight are made and painted, each
// into an image kept while it is near: a document of thousands of pages opens at once.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows the document on pages of the layout, from the page shown before if it still has one.
    void setDocument(PagedReport::Document document, const QPageLayout& pageLayout);
    // The page in the middle of the view, counted from 0.
    int currentPage() const { return m_currentPage; }
    void showPage(int index);

    void fitWidth();
    void fitPage();
    // Zooms in (a factor over 1) or out from the zoom shown.
    void zoomBy(qreal factor);

signals:
    void currentPageChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Fit { Width, Page, Chosen };
    void setZoom(qreal pixelsPerMm, Fit fit);
    void fitToView();
    void updateScrollBars();
    // A page's size and its top on the desk, in pixels.
    QSize pageSize() const;
    int pageTop(int index) const;
    QImage imageOf(int index);
    // The page in the middle of the view, the first at the top and the last at the bottom.
    int pageInSight() const;
    void setCurrentPage(int index);

    PagedReport::Document m_document;
    QPageLayout m_pageLayout;
    qreal m_pixelsPerMm = 3;
    Fit m_fit = Fit::Width;
    // The pages painted lately, at the zoom shown.
    QCache<int, QImage> m_images;
    int m_currentPage = 0;
};
