/*
 * Shows a document's pages in a scroll area, working out their places from the page size and one
 * scale, in pixels per millimetre. Every change of document, fit or view size goes through
 * fitToView or straight to setZoom, which drops outdated images, sets the scroll ranges and keeps
 * the current page in sight. Scrolling in turn decides which page is current, and painting makes
 * the images it finds missing.
 */
#include "preview/PageView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The desk's margin around and between the pages, in pixels.
constexpr int kGap = 12;
// The pixels of the pages painted lately, kept for scrolling back: a screenful and more at any
// zoom, 32 MB at the most.
constexpr qsizetype kPixelsKept = 8'000'000;
// Also keeps the scale positive when the view is narrower than its two margins and the fit would
// come out negative.
constexpr qreal kLeastPixelsPerMm = 0.3;
// About twice a page's size on paper: its image stays a few megabytes.
constexpr qreal kMostPixelsPerMm = 8;
} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_images(kPixelsKept)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    setFocusPolicy(Qt::StrongFocus);
}

void PageView::setDocument(PagedReport::Document document, const QPageLayout& pageLayout)
{
    m_document = std::move(document);
    m_pageLayout = pageLayout;
    // Images are kept by page index alone, and setZoom drops them only when the scale changes, so
    // those of the old document must go here.
    m_images.clear();
    m_currentPage = std::min(m_currentPage, std::max(0, m_document.pageCount() - 1));
    fitToView();
    showPage(m_currentPage);
}

// An A4 page at 3 pixels per millimetre is 630 by 891 pixels.
QSize PageView::pageSize() const
{
    const QSizeF millimetres = m_pageLayout.fullRect(QPageLayout::Millimeter).size();
    return (millimetres * m_pixelsPerMm).toSize();
}

// With pages 891 pixels high, page 0 starts at 12 and page 1 at 915. An index equal to the page
// count gives the height of the whole desk, its last margin included.
int PageView::pageTop(int index) const
{
    return kGap + index * (pageSize().height() + kGap);
}

int PageView::pageInSight() const
{
    const int count = m_document.pageCount();
    const QScrollBar* bar = verticalScrollBar();
    // A desk that fits the view has both value and maximum 0. This test comes first, so such a
    // document is on its first page, not its last.
    if (count == 0 || bar->value() == 0)
        return 0;
    // At the end of the desk the last page is the current one, however many are in sight.
    if (bar->value() == bar->maximum())
        return count - 1;
    // With pages 891 pixels high, a scroll of 500 in a view 900 high gives 950 / 903 = 1, the
    // second page.
    const int middle = bar->value() + viewport()->height() / 2;
    return std::clamp(middle / (pageSize().height() + kGap), 0, count - 1);
}

// Any index is accepted and clamped, so callers may ask for the page before the first or after the
// last.
void PageView::showPage(int index)
{
    index = std::clamp(index, 0, std::max(0, m_document.pageCount() - 1));
    verticalScrollBar()->setValue(pageTop(index) - kGap);
    // Scrolling has already set a current page by position. Near the end of the desk a page cannot
    // reach the top of the view, so the page asked for is set once more.
    setCurrentPage(index);
}

void PageView::fitWidth()
{
    m_fit = Fit::Width;
    fitToView();
}

void PageView::fitPage()
{
    m_fit = Fit::Page;
    fitToView();
}

// The scale becomes the user's choice, and later resizing keeps it until a fit is asked for again.
void PageView::zoomBy(qreal factor)
{
    setZoom(std::clamp(m_pixelsPerMm * factor, kLeastPixelsPerMm, kMostPixelsPerMm), Fit::Chosen);
}

void PageView::fitToView()
{
    const QSizeF millimetres = m_pageLayout.fullRect(QPageLayout::Millimeter).size();
    // Before a document is set the page has no size to divide by. A chosen scale still passes
    // through setZoom, because the scroll ranges depend on the size of the view.
    if (m_fit == Fit::Chosen || millimetres.isEmpty())
        return setZoom(m_pixelsPerMm, m_fit);
    // A view 654 pixels wide gives an A4 page (654 - 24) / 210 = 3 pixels per millimetre.
    const qreal byWidth = (viewport()->width() - 2 * kGap) / millimetres.width();
    const qreal byHeight = (viewport()->height() - 2 * kGap) / millimetres.height();
    const qreal zoom = m_fit == Fit::Width ? byWidth : std::min(byWidth, byHeight);
    setZoom(std::clamp(zoom, kLeastPixelsPerMm, kMostPixelsPerMm), m_fit);
}

void PageView::setZoom(qreal pixelsPerMm, Fit fit)
{
    m_fit = fit;
    if (!qFuzzyCompare(pixelsPerMm, m_pixelsPerMm)) {
        m_pixelsPerMm = pixelsPerMm;
        m_images.clear();
    }
    // The page in sight stays in sight.
    const int shown = m_currentPage;
    // New ranges can move the scroll bars and so change m_currentPage, which is why the page was
    // noted beforehand.
    updateScrollBars();
    if (shown != pageInSight())
        showPage(shown);
    viewport()->update();
}

void PageView::updateScrollBars()
{
    const QSize page = pageSize();
    const QSize desk(page.width() + 2 * kGap, pageTop(m_document.pageCount()));
    const QSize view = viewport()->size();
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setRange(0, std::max(0, desk.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setRange(0, std::max(0, desk.width() - view.width()));
}

// Returns a copy that shares its pixels with the kept image, so it stays valid if the cache drops
// its own. The cost of a kept image is its pixel count: A4 at the greatest zoom and a ratio of 1
// takes 1680 x 2376, so two fit.
QImage PageView::imageOf(int index)
{
    if (const QImage* kept = m_images.object(index))
        return *kept;
    const qreal ratio = devicePixelRatioF();
    const qreal dotsPerMm = m_pixelsPerMm * ratio;
    QImage image(pageSize() * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Points become pixels at the zoom: the texts are set as they are on paper.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    {
        // The painter must be finished before the image is given its ratio and copied, hence the
        // block.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QMarginsF margins = m_pageLayout.margins(QPageLayout::Millimeter);
        painter.translate(margins.left() * dotsPerMm, margins.top() * dotsPerMm);
        PagedReport::paintPage(m_document.page(index), painter, dotsPerMm);
    }
    // Set only after painting, which counts in device pixels. At a ratio of 2 an image 1260 pixels
    // wide is then drawn 630 wide.
    image.setDevicePixelRatio(ratio);
    // A page larger than all that is kept is not kept.
    m_images.insert(index, new QImage(image), qsizetype(image.width()) * image.height());
    return image;
}

void PageView::paintEvent(QPaintEvent*)
{
    if (m_document.pageCount() == 0)
        return;
    QPainter painter(viewport());
    const QSize page = pageSize();
    const int deskWidth = page.width() + 2 * kGap;
    const int left = viewport()->width() > deskWidth ? (viewport()->width() - page.width()) / 2
                                                     : kGap - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    // The first page whose slot, a page with the gap below it, reaches into the view; the pages
    // above it are skipped without a loop.
    const int first = std::max(0, (scrolled - kGap) / (page.height() + kGap));
    for (int index = first;
         index < m_document.pageCount() && pageTop(index) - scrolled < viewport()->height();
         ++index) {
        const QRect area(QPoint(left, pageTop(index) - scrolled), page);
        // Painted before the page, so that only its right and lower edges show as a shadow.
        painter.fillRect(area.translated(3, 3), palette().color(QPalette::Shadow));
        painter.drawImage(area.topLeft(), imageOf(index));
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    fitToView();
}

// The offsets are not used: the whole view is painted anew from the scroll bars' values.
void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    setCurrentPage(pageInSight());
}

void PageView::setCurrentPage(int index)
{
    if (index == m_currentPage)
        return;
    m_currentPage = index;
    emit currentPageChanged(index);
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home)
        return showPage(0);
    if (event->key() == Qt::Key_End)
        return showPage(m_document.pageCount() - 1);
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    // The two factors cancel out, 1.25 x 0.8 = 1, so a step in and a step out return to the same
    // scale.
    zoomBy(event->angleDelta().y() > 0 ? 1.25 : 0.8);
    event->accept();
}
