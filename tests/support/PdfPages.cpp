/*
 * Runs pdftotext on a file and splits what it prints into pages.
 */
#include "PdfPages.h"

#include <QProcess>

QStringList pdfPages(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    reader.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split('\f');
    // A form feed ends each page, so the split leaves an empty piece after the last one.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
