#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <array>

class QPagedPaintDevice;

// The printed contact list: A4 portrait with 10 mm margins; a title on the first page, the column
// header on every page, one line per contact and a footer with the print date and the page number
// on every page. The layout is worked out in millimetres first, so that it can be read without
// painting, and then painted on any paged device: the preview's printer, a printer, a PDF file.
namespace ContactsReport {

// One contact in the printed column order: surname, first name, address, telephone, mobile,
// e-mail.
using Line = std::array<QString, 6>;

enum class Style { Title, Header, Detail, Footer };

// A text in its box. The box is in millimetres from the top left corner of the printable area
// (inside the margins); a text never grows its box.
struct Item {
    QRectF box;
    QString text;
    Style style;
    Qt::Alignment alignment;
};

using Page = QList<Item>;

// The pages of a list of contacts printed on the given date (as the program writes dates).
QList<Page> layOut(const QList<Line>& lines, const QString& date);

// Sets the device to A4 portrait with the report's margins.
void setUpPage(QPagedPaintDevice& device);
// Paints the pages on a device set up by setUpPage(); false when the device cannot be painted
// on (a file that cannot be written, for instance).
bool paint(const QList<Page>& pages, QPagedPaintDevice& device);
// Writes the pages to a PDF file; false when it cannot be written.
bool writePdf(const QList<Page>& pages, const QString& fileName);

} // namespace ContactsReport
