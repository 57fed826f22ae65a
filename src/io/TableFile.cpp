/*
 * Passes rows of texts between their source and a sink, and makes file names.
 */
#include "io/TableFile.h"

namespace TableFile {

Rows withStep(const Rows& rows, const std::function<void()>& step)
{
    if (!step)
        return rows;
    // The copies let the returned function outlive the arguments.
    return [rows, step](const RowSink& sink) {
        rows([&](const Row& row) {
            sink(row);
            step();
        });
    };
}

void sendTexts(const RowSink& sink, const QStringList& texts)
{
    // The row only views these bytes, so they must live until the sink returns.
    QList<QByteArray> utf8;
    Row row;
    for (const QString& text : texts)
        utf8.append(text.toUtf8());
    for (const QByteArray& text : utf8)
        row.append(text);
    sink(row);
}

QString fileNameOf(const QString& text)
{
    QString name = text;
    for (const QChar refused : QStringLiteral("/\\\\:*?\"<>|"))
        name.replace(refused, QLatin1Char('_'));
    return name;
}

} // namespace TableFile
