/*
 * Writes one kind's purchases of 2006 to a PDF or a workbook straight from a SQLite cursor, so
 * rows are drawn or stored as they are read and never gathered first. Both writers take their rows
 * from the same cursor class and rely on its first six columns standing in the order of the
 * titles. The caller's connection must stay open during a call and is not closed here.
 */
#include "BareYearFile.h"

#include "ledger/RecordQueries.h"
#include "report/PagedReport.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <xlsxwriter.h>

namespace BareYearFile {

namespace {

// The kind's purchases of 2006 in the listing's order, a row at a time.
class Purchases {
public:
    Purchases(sqlite3* db, const QString& kind)
    {
        const QByteArray sql = RecordQueries::list(kind).statement().toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr);
        // The literals outlive the statement, so SQLITE_STATIC spares a copy; the lengths leave
        // out the terminating zero.
        sqlite3_bind_text(m_statement, 1, "N", 1, SQLITE_STATIC);
        sqlite3_bind_text(m_statement, 2, "2006", 4, SQLITE_STATIC);
    }
    ~Purchases() { sqlite3_finalize(m_statement); }
    // A copy would finalize the same statement a second time.
    Purchases(const Purchases&) = delete;
    Purchases& operator=(const Purchases&) = delete;

    bool next() { return sqlite3_step(m_statement) == SQLITE_ROW; }
    // The pointer is null for an SQL NULL and lasts only until the next step or the end of the
    // cursor.
    const char* text(int column) const
    {
        return reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace

int writePdf(sqlite3* db, const QString& kind, const QString& target)
{
    const QStringList titles{"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"};
    const QList<Qt::Alignment> alignments{Qt::AlignLeft,  Qt::AlignRight, Qt::AlignRight,
                                          Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft};
    const QList<PagedReport::Column> columns =
        PagedReport::columnsAcross(titles, {80, 50, 60, 90, 100, 100}, alignments);
    const QLocale czech(QLocale::Czech);
    QPdfWriter writer(target);
    PagedReport::setUpPage(writer);
    QPainter painter(&writer);
    const qreal dots = writer.logicalDpiX() / 25.4;
    const QFont detail = PagedReport::fontOf(PagedReport::Style::Detail);
    const QFont header = PagedReport::fontOf(PagedReport::Style::Header);
    const auto box = [&](const PagedReport::Column& column, qreal top) {
        return QRectF(column.detailLeft * dots, top * dots,
                      (column.right - column.detailLeft) * dots, 4.63 * dots);
    };
    // Starting below the page's limit makes the first row open page 1; without rows no header is
    // drawn and the answer is 0.
    qreal top = 1000;
    int page = 0;
    Purchases rows(db, kind);
    while (rows.next()) {
        // The limit is 265.1 mm: rows start at 6.28 and step by 5.29, so the 49th, at 260.2, still
        // fits and the next, at 265.49, opens a new page.
        if (top > 277 - 6.61 - 5.29) {
            // The painter has already begun the first page, so only later ones are asked for.
            if (page++ > 0)
                writer.newPage();
            painter.setFont(detail);
            painter.drawText(QRectF(dots, 272 * dots, 188 * dots, 4.63 * dots),
                             QStringLiteral("Strana %1").arg(page));
            painter.setFont(header);
            for (const PagedReport::Column& column : columns)
                painter.drawText(box(column, 1), int(column.alignment), column.title);
            painter.setFont(detail);
            top = 6.28;
        }
        for (int column = 0; column < 6; ++column) {
            QString text = QString::fromUtf8(rows.text(column));
            if (column == 2 || column == 3)
                text = czech.toString(text.toLongLong()) + QStringLiteral(" Kč");
            painter.drawText(box(columns[column], top), int(alignments[column]), text);
        }
        top += 5.29;
    }
    return page;
}

void writeWorkbook(sqlite3* db, const QString& kind, const QString& target)
{
    lxw_workbook_options options{};
    // Each row is flushed when the next begins, so cells must be written in row order.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(target).constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    const char* titles[] = {"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"};
    for (lxw_col_t column = 0; column < 6; ++column)
        worksheet_write_string(sheet, 0, column, titles[column], nullptr);
    lxw_row_t row = 1;
    Purchases rows(db, kind);
    while (rows.next()) {
        for (lxw_col_t column = 0; column < 6; ++column) {
            const char* text = rows.text(int(column));
            if (column >= 1 && column <= 3)
                worksheet_write_number(sheet, row, column, std::atof(text), nullptr);
            else if (text && *text)
                worksheet_write_string(sheet, row, column, text, nullptr);
        }
        ++row;
    }
    // Closing assembles the file and frees the workbook with its sheet.
    workbook_close(workbook);
}

} // namespace BareYearFile
