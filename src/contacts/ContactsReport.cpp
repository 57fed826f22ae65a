#include "contacts/ContactsReport.h"

#include "ledger/ContactQueries.h"
#include "preview/ReportWords.h"

namespace ContactsReport {

namespace {

// Surname, first name, address, telephone, mobile, e-mail, in millimetres. A detail box ends
// where its header ends; the surname box starts a little further right than its header. The
// e-mail boxes reach into the right margin.
QList<PagedReport::Column> columns()
{
    return {{QStringLiteral("Příjmení"), 0.99, 1.98, 0.99 + 23.15},
            {QStringLiteral("Jméno"), 24.47, 24.47, 24.47 + 23.48},
            {QStringLiteral("Adresa"), 48.29, 48.29, 48.29 + 57.88},
            {QStringLiteral("Telefon"), 106.49, 106.49, 106.49 + 22.82},
            {QStringLiteral("Mobil"), 129.65, 129.65, 129.65 + 22.16},
            {QStringLiteral("E-mail"), 152.14, 152.14, 152.14 + 43.66}};
}

} // namespace

Line lineOf(const TextRow& row)
{
    return {row.text(ContactQueries::Prijmeni), row.text(ContactQueries::Jmeno),
            row.text(ContactQueries::Adresa),   row.text(ContactQueries::Telefon),
            row.text(ContactQueries::Mobil),    row.text(ContactQueries::Email)};
}

PagedReport::Document layOut(const QList<Line>& lines, const QString& date,
                             const PagedReport::PageFrame& frame)
{
    PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::ContactList, frame);
    layout.startSection(Title, columns());
    for (const Line& line : lines)
        layout.addLine(QStringList(line.begin(), line.end()));
    return layout.finish(date);
}

bool writePdf(const PagedReport::Document& pages, const QString& fileName)
{
    return PagedReport::writePdf(pages, fileName, Title);
}

} // namespace ContactsReport
