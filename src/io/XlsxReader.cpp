/*
 * Turns the first sheet of an .xlsx package into rows of cells for the sink. readWorkbook first
 * gathers what the cells refer to: the sheet's path, the start of its day count, the shared
 * strings and which styles show a day. Only then does readRows stream the sheet, because a cell
 * may hold mere positions in those lists, which cellOf looks up. The XML is read forward only, so
 * innerText and the loop over a cell's children must each stop on the end tag of the element they
 * were reading.
 */
#include "io/XlsxReader.h"

#include "core/AppError.h"
#include "io/SpreadsheetDays.h"
#include "io/ZipEntries.h"
#include "ledger/StoredRows.h"

#include <QHash>
#include <QXmlStreamReader>

namespace XlsxReader {

namespace {

const QString kWorkbook = QStringLiteral("xl/workbook.xml");

// Excel's own formats that show a day (and maybe a time): 14 to 22, 27 to 36, 45 to 47, 50 to 58.
bool isBuiltInDayFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// A format of the workbook's own shows a day when it has a day or a year in it, outside quoted
// texts, escaped characters and brackets ("[Red]", "[$-405]").
bool codeShowsDay(QStringView code)
{
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        // The character after a backslash or "_" is not a code, so it is skipped: "0_d" shows no
        // day.
        if (c == QLatin1Char('\\') || (!quoted && c == QLatin1Char('_'))) {
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && c == QLatin1Char('[')) {
            bracketed = true;
        } else if (!quoted && c == QLatin1Char(']')) {
            bracketed = false;
        } else if (!quoted && !bracketed && (c == QLatin1Char('d') || c == QLatin1Char('y'))) {
            // A month alone does not count, as "m" also stands for minutes. "d.m.yyyy" answers at
            // its first character; [Red]0 "dny" runs to the end, its letters being in brackets or
            // quotes.
            return true;
        }
    }
    return false;
}

// The text of an element and of all those within it, as a shared or inline string holds it (the
// runs of a formatted text, without their phonetic guides).
QString innerText(QXmlStreamReader& xml)
{
    QString text;
    // The reader stands on the element's start tag, so the depth begins at 1 and falls to 0 on the
    // matching end tag, where the reader is left. Broken XML ends the loop through atEnd().
    int depth = 1;
    bool phonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            phonetic = phonetic || xml.name() == u"rPh";
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"rPh")
                phonetic = false;
        } else if (xml.isCharacters() && !phonetic) {
            text += xml.text();
        }
    }
    return text;
}

// The workbook's parts that its first sheet needs.
struct Workbook {
    // The sheet's path inside the zip, without a leading slash.
    QString firstSheet;
    bool from1904 = false;
    // Kept as rows of one text, spooled as a long listing is: a workbook of a hundred thousand
    // different identifications holds a block of them in memory.
    StoredRows sharedStrings;
    // Whether the cells of each style show a day.
    QList<bool> dayStyles;
};

// Collects the parts in the order they depend on each other: the workbook names its first sheet's
// relation id, and the relations file turns that id into a path. No path means a damaged table.
// Shared strings and styles may be absent; their lists then stay empty.
Workbook readWorkbook(const ZipEntries& zip, const QString& path)
{
    Workbook workbook;
    QString firstSheetId;
    zip.readXml(kWorkbook, [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"workbookPr") {
                const auto date1904 = xml.attributes().value(QLatin1String("date1904"));
                workbook.from1904 = date1904 == u"1" || date1904 == u"true";
            } else if (xml.name() == u"sheet" && firstSheetId.isEmpty()) {
                // name() leaves out the namespace prefix, so "r:id" matches whatever its prefix
                // is, while "sheetId" does not.
                for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                    if (attribute.name() == u"id")
                        firstSheetId = attribute.value().toString();
                }
            }
        }
    });
    zip.readXml(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship" &&
                xml.attributes().value(QLatin1String("Id")) == firstSheetId) {
                const QString target = xml.attributes().value(QLatin1String("Target")).toString();
                // A target counts from xl/ unless it starts at the root: "worksheets/sheet1.xml"
                // and "/xl/worksheets/sheet1.xml" both give "xl/worksheets/sheet1.xml".
                workbook.firstSheet = target.startsWith(QLatin1Char('/'))
                                          ? target.mid(1)
                                          : QStringLiteral("xl/") + target;
            }
        }
    });
    if (workbook.firstSheet.isEmpty())
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    if (zip.contains(QStringLiteral("xl/sharedStrings.xml"))) {
        zip.readXml(QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader& xml) {
            while (!xml.atEnd()) {
                // Each si adds a row, even when its text is empty: cells name a string by its
                // position, so leaving one out would shift those after it.
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                    workbook.sharedStrings.append({innerText(xml)});
            }
        });
    }
    if (zip.contains(QStringLiteral("xl/styles.xml"))) {
        zip.readXml(QStringLiteral("xl/styles.xml"), [&](QXmlStreamReader& xml) {
            // The format ids that the workbook defines, and whether each shows a day. The file
            // format puts them before cellXfs, so they are known when the styles look them up.
            QHash<int, bool> ownFormats;
            bool inCellStyles = false;
            while (!xml.atEnd()) {
                xml.readNext();
                // cellStyleXfs holds xf elements too. Those must stay out of dayStyles, because a
                // cell's style is a position among the xf of cellXfs alone.
                if (xml.isEndElement() && xml.name() == u"cellXfs")
                    inCellStyles = false;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"numFmt") {
                    ownFormats.insert(
                        xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                        codeShowsDay(xml.attributes().value(QLatin1String("formatCode"))));
                } else if (xml.name() == u"cellXfs") {
                    inCellStyles = true;
                } else if (inCellStyles && xml.name() == u"xf") {
                    const int format = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                    // The workbook's own definition of an id goes before the built-in meaning.
                    workbook.dayStyles.append(ownFormats.value(format, isBuiltInDayFormat(format)));
                }
            }
        });
    }
    return workbook;
}

// The column of a cell's reference ("C7" is 2), or -1.
int columnOf(QStringView reference)
{
    int column = 0;
    qsizetype letters = 0;
    // Letters are digits in base 26 that start at 1: "AB3" gives 1, then 1 * 26 + 2 = 28, which is
    // column 27 counted from 0. A sheet's last column is XFD, so more than three letters name
    // none.
    for (; letters < reference.size() && reference[letters].isLetter(); ++letters)
        column = column * 26 + (reference[letters].toUpper().unicode() - 'A' + 1);
    return letters == 0 || letters > 3 ? -1 : column - 1;
}

// Makes a cell from its type attribute and raw value. A shared string's index that is no number or
// lies outside the list gives an empty text rather than a failure.
SheetCell cellOf(const Workbook& workbook, QStringView type, int style, const QString& value)
{
    if (type == u"s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        const bool known = ok && index >= 0 && index < workbook.sharedStrings.size();
        return SheetCell::ofText(known ? workbook.sharedStrings.row(index).value(0) : QString());
    }
    if (type == u"str" || type == u"inlineStr" || type == u"e")
        return SheetCell::ofText(value);
    if (type == u"b")
        return SheetCell::ofText(value == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    // An ISO day stays a text here; TableRecords::recordOf reads a day such as 2026-03-05 from
    // text.
    if (type == u"d")
        return SheetCell::ofText(value);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // What is left should be a number. Anything else, the empty value of a cell that has only a
    // style included, goes on as text.
    if (!ok)
        return SheetCell::ofText(value);
    // value() answers false for a style outside the list, so without styles a number stays a
    // number. So does one in a day style that gives no valid day.
    if (workbook.dayStyles.value(style)) {
        const QDate day = SpreadsheetDays::dayOf(number, workbook.from1904);
        if (day.isValid())
            return SheetCell::ofDate(day);
    }
    return SheetCell::ofNumber(number);
}

// Reads the cells of the sheet's rows, row by row.
void readRows(QXmlStreamReader& xml, const Workbook& workbook, const SheetRowSink& sink)
{
    SheetRow row;
    int line = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"row") {
            // A row goes out at its end tag, once its cells are in; a row without filled cells is
            // not handed over.
            if (!row.isEmpty() && !sink(line, row))
                return;
            row.clear();
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            const int numbered = xml.attributes().value(QLatin1String("r")).toInt();
            // A row may lack its number and is then the one after the last: after row 5 comes 6.
            line = numbered > 0 ? numbered : line + 1;
            column = 0;
        } else if (xml.name() == u"c") {
            const QXmlStreamAttributes attributes = xml.attributes();
            const int referenced = columnOf(attributes.value(QLatin1String("r")));
            // A cell without a usable reference takes the column after the cell before it: after
            // C7, column 3.
            column = referenced >= 0 ? referenced : column;
            const QString type = attributes.value(QLatin1String("t")).toString();
            const int style = attributes.value(QLatin1String("s")).toInt();
            QString value;
            // The cell's value, or its inline text; a formula's own text is passed over.
            while (xml.readNextStartElement()) {
                // Each branch reads its child through to the end tag, which readNextStartElement()
                // needs to find the next child and to stop at the cell's own end.
                if (xml.name() == u"v")
                    value = xml.readElementText();
                else if (xml.name() == u"is")
                    value = innerText(xml);
                else
                    xml.skipCurrentElement();
            }
            const SheetCell cell = cellOf(workbook, type, style, value);
            if (!cell.isEmpty()) {
                // The row only grows, so a cell that comes out of order does not cut off those to
                // its right.
                if (row.size() <= column)
                    row.resize(column + 1);
                row[column] = cell;
            }
            ++column;
        }
    }
}

} // namespace

void read(const QString& path, const SheetRowSink& sink)
{
    const ZipEntries zip(path);
    if (!zip.contains(kWorkbook))
        throw Failure(Failure::Kind::ImportTableDamaged, {path});
    const Workbook workbook = readWorkbook(zip, path);
    zip.readXml(workbook.firstSheet, [&](QXmlStreamReader& xml) { readRows(xml, workbook, sink); });
}

} // namespace XlsxReader
