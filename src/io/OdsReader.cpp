/*
 * Streams the first table of a document's content.xml to a sink, row by row, without holding the
 * sheet in memory. The archive is first checked for encryption and for the content itself; then
 * one forward pass over the XML turns each cell's attributes and paragraphs into a SheetCell. The
 * pass cannot go back, so a cell's attributes are copied before its text is read. Line and column
 * counters advance over empty and repeated cells too, which keeps positions true to the sheet.
 */
#include "io/OdsReader.h"

#include "core/AppError.h"
#include "io/ZipEntries.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace OdsReader {

namespace {

const QString kContent = QStringLiteral("content.xml");
// The widest row a spreadsheet has: a cell repeated across more is repeated this far.
constexpr int kMostColumns = 16384;

// A password-protected document keeps its parts encrypted, as its manifest says.
bool isEncrypted(const ZipEntries& zip)
{
    // An archive without a manifest counts as not encrypted. The reading stops at the first
    // encryption-data element, as one encrypted part is enough.
    bool encrypted = false;
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (zip.contains(manifest)) {
        zip.read(manifest, [&](QIODevice& device) {
            QXmlStreamReader xml(&device);
            while (!xml.atEnd() && !encrypted) {
                encrypted = xml.readNext() == QXmlStreamReader::StartElement &&
                            xml.name() == u"encryption-data";
            }
        });
    }
    return encrypted;
}

// An attribute by its name within its namespace (office:value-type, table:formula…).
QStringView attribute(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    // Only the local name is compared, whatever the prefix, and the first match wins. The view
    // points into the attributes, which must outlive it; a missing attribute gives an empty view.
    for (const QXmlStreamAttribute& candidate : attributes) {
        if (candidate.name() == name)
            return candidate.value();
    }
    return {};
}

int repeats(const QXmlStreamAttributes& attributes, QLatin1String name)
{
    // A missing or unreadable count turns into 0 and is raised to 1, so everything stands at least
    // once.
    return std::max(1, attribute(attributes, name).toInt());
}

// A cell's paragraphs, one line each, with their spaces, tabs and line breaks.
QString paragraphsOf(QXmlStreamReader& xml)
{
    QStringList paragraphs;
    // The reader stands on the cell's start element, counted as depth 1, and leaves on its end
    // element. Nested elements such as spans raise and lower the depth, and their text joins the
    // last paragraph. Text before the first paragraph is dropped.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"p")
                paragraphs.append(QString());
            else if (xml.name() == u"s" && !paragraphs.isEmpty())
                paragraphs.last() +=
                    QString(repeats(xml.attributes(), QLatin1String("c")), QLatin1Char(' '));
            else if (xml.name() == u"tab" && !paragraphs.isEmpty())
                paragraphs.last() += QLatin1Char('\t');
            else if (xml.name() == u"line-break" && !paragraphs.isEmpty())
                paragraphs.last() += QLatin1Char('\n');
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters() && !paragraphs.isEmpty()) {
            paragraphs.last() += xml.text();
        }
    }
    return paragraphs.join(QLatin1Char('\n'));
}

// A number or a date comes from the value attribute, not from the formatted text; when the
// attribute does not parse, the shown text is kept instead. Other types, such as booleans and
// times, stay text, and an empty text makes an empty cell.
SheetCell cellOf(const QXmlStreamAttributes& attributes, const QString& shown)
{
    const QStringView type = attribute(attributes, QLatin1String("value-type"));
    if (type == u"float" || type == u"currency" || type == u"percentage") {
        bool ok = false;
        const double number = attribute(attributes, QLatin1String("value")).toDouble(&ok);
        return ok ? SheetCell::ofNumber(number) : SheetCell::ofText(shown);
    }
    if (type == u"date") {
        // "2026-03-05" or "2026-03-05T08:30:00".
        const QDate day = QDate::fromString(
            attribute(attributes, QLatin1String("date-value")).left(10).toString(), Qt::ISODate);
        return day.isValid() ? SheetCell::ofDate(day) : SheetCell::ofText(shown);
    }
    return SheetCell::ofText(shown);
}

void readRows(QXmlStreamReader& xml, const SheetRowSink& sink)
{
    int tables = 0;
    int line = 0;
    int rowRepeats = 1;
    SheetRow row;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"table-row" && tables == 1) {
            const bool holdsACell = std::any_of(
                row.begin(), row.end(), [](const SheetCell& cell) { return !cell.isEmpty(); });
            for (int again = 0; again < rowRepeats && holdsACell; ++again) {
                if (!sink(line + again + 1, row))
                    return;
            }
            line += rowRepeats;
            row.clear();
        }
        if (!xml.isStartElement())
            continue;
        // The second table ends the reading, since only the first sheet is wanted.
        if (xml.name() == u"table" && ++tables > 1)
            return;
        if (xml.name() == u"table-row") {
            rowRepeats = repeats(xml.attributes(), QLatin1String("number-rows-repeated"));
            // Covered cells lie under a merged one and still take up columns, so they are counted
            // like the others.
            column = 0;
        } else if (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell") {
            const QXmlStreamAttributes attributes = xml.attributes();
            const int cellRepeats = repeats(attributes, QLatin1String("number-columns-repeated"));
            const SheetCell cell = cellOf(attributes, paragraphsOf(xml));
            if (!cell.isEmpty()) {
                // The row grows only for a cell with a value. After two empty cells, a 5 repeated
                // twice has column 2 and end 4: the row becomes empty, empty, 5, 5. Trailing empty
                // cells add nothing.
                const int end = std::min(kMostColumns, column + cellRepeats);
                if (row.size() < end)
                    row.resize(end);
                std::fill(row.begin() + column, row.begin() + end, cell);
            }
            column = std::min(kMostColumns, column + cellRepeats);
        }
    }
}

} // namespace

void read(const QString& path, const SheetRowSink& sink)
{
    const ZipEntries zip(path);
    // Encryption is asked about first, so that a protected document is named as such before its
    // content is looked at.
    if (isEncrypted(zip))
        throw Failure(Failure::Kind::ImportTableEncrypted, {path});
    if (!zip.contains(kContent))
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    zip.readXml(kContent, [&](QXmlStreamReader& xml) { readRows(xml, sink); });
}

} // namespace OdsReader
