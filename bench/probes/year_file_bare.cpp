// The reference for the memory of the year's files: reads a kind's purchases of 2006 with SQLite
// as it opens a file (its own small cache, no map) and writes them as a PDF or a workbook.
//   year_file_bare DATA.mdb KIND FILE.pdf|FILE.xlsx
#include "BareYearFile.h"

#include <QGuiApplication>
#include <sqlite3.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4)
        return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    const QString kind = QString::fromUtf8(argv[2]);
    const QString target = QString::fromLocal8Bit(argv[3]);
    if (target.endsWith(QLatin1String(".pdf")))
        BareYearFile::writePdf(db, kind, target);
    else
        BareYearFile::writeWorkbook(db, kind, target);
    sqlite3_close(db);
    return 0;
}
