#pragma once

#include <QString>
#include <functional>

class QIODevice;
class QXmlStreamReader;

// The entries of a zip file, as the workbooks of Excel and LibreOffice are packed, each read as a
// stream (libarchive) while it is unpacked: an entry is never held whole.
class ZipEntries {
public:
    // Throws Failure (ImportTableDamaged) when the file is no zip that can be read.
    explicit ZipEntries(QString path);

    bool contains(const QString& name) const;
    // Hands the reader the entry's stream; throws Failure when it is missing or cannot be read
    // (damaged, or encrypted).
    void read(const QString& name, const std::function<void(QIODevice&)>& reader) const;
    // The same for an XML entry; a document that is no well-formed XML is damaged too.
    void readXml(const QString& name, const std::function<void(QXmlStreamReader&)>& reader) const;

private:
    QString m_path;
};
