#pragma once

#include "report/PagedReport.h"
#include "sqlite/TextTable.h"

#include <QList>
#include <QString>
#include <array>

// The printed contact list, a paged report: its title on the first page, the columns placed as
// the contact list has always had them.
namespace ContactsReport {

// One contact in the printed column order: surname, first name, address, telephone, mobile,
// e-mail.
using Line = std::array<QString, 6>;
using Page = PagedReport::Page;
using Item = PagedReport::Item;
using Style = PagedReport::Style;

// The line of a row of the contacts listing.
Line lineOf(const TextRow& row);

// "Stadovar 2006 - Kontakty": the title of the printout and of its workbook.
QString title();

// The pages of a list of contacts printed on the given date (as the program writes dates), on
// A4 portrait unless another page is given.
PagedReport::Document layOut(const QList<Line>& lines, const QString& date,
                             const PagedReport::PageFrame& frame = {});
// Writes the pages to a PDF file; false when it cannot be written.
bool writePdf(const PagedReport::Document& pages, const QString& fileName);

} // namespace ContactsReport
