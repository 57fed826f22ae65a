#pragma once

#include <QString>
#include <QStringList>

// The message boxes of the application, behind one interface so that tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box: the application's title, the text, one OK button.
    virtual void inform(const QString& text) = 0;
    // A confirmation box: caption "Potvrzení", a question icon, Ano and Ne, Ne the default. True
    // for Ano.
    virtual bool confirm(const QString& text) = 0;
    // A question with a choice of answers, one button each, the first the default: the
    // application's title, a warning icon. The index of the answer chosen; the last answer when
    // the box is closed otherwise.
    virtual int choose(const QString& text, const QStringList& answers) = 0;
    // The error box: the application's title, an error icon, the text, one OK button.
    virtual void error(const QString& text) = 0;
    // Qt's save dialog for a listing: a workbook or CSV, starting from the suggested path. The
    // chosen path, its suffix following the chosen filter when none was typed; empty when
    // cancelled.
    virtual QString saveTableFile(const QString& suggestedPath) = 0;
    // Qt's save dialog for one kind of file (a PDF, a picture), with its title, starting from the
    // suggested path and offering the filter; the chosen path, empty when cancelled.
    virtual QString saveFile(const QString& title, const QString& suggestedPath,
                             const QString& filter) = 0;
    // Qt's dialog that opens a file, with its title, starting from the given path and offering
    // the filter; the chosen path, empty when cancelled.
    virtual QString openFile(const QString& title, const QString& start, const QString& filter) = 0;
    // Qt's dialog that picks a folder, starting from the given one; empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& start) = 0;
};
