#pragma once

#include <QStringList>

// The text of every page of a PDF file, as poppler's pdftotext reads it back in its layout.
QStringList pdfPages(const QString& path);
