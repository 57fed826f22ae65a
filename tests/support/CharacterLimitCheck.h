#pragma once

#include <QLineEdit>
#include <QTest>

// Checks that a field keeps at most limit characters of a pasted text, as the database counts
// them: an emoji at the limit is kept whole or left out, never cut into half a character.
inline void checkCharacterLimit(QLineEdit* field, int limit)
{
    field->clear();
    field->insert(QString(limit + 10, QLatin1Char('x')));
    QCOMPARE(field->text().size(), limit);
    field->clear();
    const QString emoji = QStringLiteral("😀");
    field->insert(QString(limit - 1, QLatin1Char('x')) + emoji + emoji);
    QCOMPARE(field->text(), QString(limit - 1, QLatin1Char('x')) + emoji);
    QCOMPARE(field->text().toUcs4().size(), limit);
}
