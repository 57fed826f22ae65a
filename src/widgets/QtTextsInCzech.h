#pragma once

#include <QTranslator>

// The texts of Qt's own dialogs that Qt's Czech translation leaves English (the print dialog's
// "Pages" and its two-sided printing, the file dialog's "Folder"), in Czech. It answers only for
// Qt's own classes and only where that translation has nothing: it is installed before it.
class QtTextsInCzech : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
