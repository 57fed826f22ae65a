#include "io/SheetReader.h"

#include "core/AppError.h"
#include "io/CsvReader.h"
#include "io/OdsReader.h"
#include "io/XlsReader.h"
#include "io/XlsxReader.h"
#include "io/ZipEntries.h"

#include <QFile>

namespace SheetReader {

namespace {

const QByteArray kZip("PK\x03\x04");
// The compound file of Office 97 to 2003, which also wraps a workbook encrypted by a password.
const QByteArray kCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

// An encrypted Excel or Word document is a compound file holding the stream "EncryptedPackage".
bool holdsEncryptedPackage(const QByteArray& bytes)
{
    const QString name = QStringLiteral("EncryptedPackage");
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return bytes.contains(utf16);
}

} // namespace

void read(const QString& path, const SheetRowSink& sink)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::Kind::ImportTableUnreadable, {path});
    const QByteArray start = file.peek(kCompoundFile.size());
    if (start.isEmpty())
        throw Failure(Failure::Kind::ImportTableEmpty, {path});
    if (start.startsWith(kZip)) {
        file.close();
        const bool excel = ZipEntries(path).contains(QStringLiteral("xl/workbook.xml"));
        excel ? XlsxReader::read(path, sink) : OdsReader::read(path, sink);
        return;
    }
    if (start == kCompoundFile) {
        // The directory of the streams lies in the first sectors of a small file, anywhere in a
        // large one: the whole file is looked at, as the library reads it whole anyway.
        if (holdsEncryptedPackage(file.readAll()))
            throw Failure(Failure::Kind::ImportTableEncrypted, {path});
        file.close();
        XlsReader::read(path, sink);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(Failure::Kind::ImportTableUnreadable, {path});
    // Text holds no zero bytes; a picture or a program does.
    if (bytes.contains('\0'))
        throw Failure(Failure::Kind::ImportTableNotATable, {path});
    CsvReader::read(bytes, sink);
}

} // namespace SheetReader
