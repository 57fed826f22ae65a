/*
 * Answers for texts of Qt's own classes from one Czech table, built on the first call and shared
 * by all instances. Contexts that do not begin with a Q get a null string before the table is
 * consulted.
 */
#include "widgets/QtTextsInCzech.h"

#include <QHash>

QString QtTextsInCzech::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const
{
    Q_UNUSED(disambiguation)
    Q_UNUSED(n)
    static const QHash<QByteArray, QString> texts{
        {"Pages", QStringLiteral("Strany")},
        {"Off", QStringLiteral("Vypnuto")},
        {"Double Sided Printing", QStringLiteral("Oboustranný tisk")},
        {"Long side binding", QStringLiteral("Vazba na delší straně")},
        {"Short side binding", QStringLiteral("Vazba na kratší straně")},
        {"Folder", QStringLiteral("Složka")},
        {"File", QStringLiteral("Soubor")},
        {"Drive", QStringLiteral("Jednotka")},
        {"Shortcut", QStringLiteral("Zástupce")},
    };
    // Qt's classes, such as QPrintDialog or QAbstractFileIconProvider, begin with a Q.
    if (!context || context[0] != 'Q' || !sourceText)
        return {};
    // A text not in the table gives a null string, which lets Qt ask the next translator and at
    // last show the source text.
    return texts.value(QByteArray(sourceText));
}
