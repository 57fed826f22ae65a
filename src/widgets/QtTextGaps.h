#pragma once

#include <QHash>
#include <QLocale>
#include <QTranslator>

// The texts of Qt's own dialogs that Qt's translation of a language leaves English (the print
// dialog's "Pages" and its two-sided printing, the file dialog's "Folder"), in Czech or Slovak,
// and the buttons of the message boxes that a translation has only under their older name. It
// answers only for Qt's own classes and only where that translation has nothing: it is installed
// before it, so it is asked after it.
class QtTextGaps : public QTranslator {
    Q_OBJECT

public:
    QtTextGaps(QLocale::Language language, const QTranslator& qtTranslation, QObject* parent);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QHash<QByteArray, QString> m_texts;
    const QTranslator& m_qtTranslation;
};
