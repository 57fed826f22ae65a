#include "contacts/ContactsReport.h"

#include "ledger/ContactQueries.h"
#include "preview/ReportWords.h"

#include <QCoreApplication>

namespace ContactsReport {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ContactsReport)
};

// Surname, first name, address, telephone, mobile, e-mail, in millimetres. A detail box ends
// where its header ends; the surname box starts a little further right than its header. The
// e-mail boxes reach into the right margin.
QList<PagedReport::Column> columns()
{
    return {{Words::tr("Příjmení"), 0.99, 1.98, 0.99 + 23.15},
            {Words::tr("Jméno"), 24.47, 24.47, 24.47 + 23.48},
            {Words::tr("Adresa"), 48.29, 48.29, 48.29 + 57.88},
            {Words::tr("Telefon"), 106.49, 106.49, 106.49 + 22.82},
            {Words::tr("Mobil"), 129.65, 129.65, 129.65 + 22.16},
            {Words::tr("E-mail"), 152.14, 152.14, 152.14 + 43.66}};
}

} // namespace

QString title()
{
    return Words::tr("Stadovar 2006 - Kontakty");
}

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
    layout.startSection(title(), columns());
    for (const Line& line : lines)
        layout.addLine(QStringList(line.begin(), line.end()));
    return layout.finish(date);
}

bool writePdf(const PagedReport::Document& pages, const QString& fileName)
{
    return PagedReport::writePdf(pages, fileName, title());
}

} // namespace ContactsReport
