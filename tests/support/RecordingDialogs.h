#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QString>

// Message boxes that record what they were asked to show and answer confirmations from a script
// (No when the script is empty).
class RecordingDialogs final : public Dialogs {
public:
    enum class Kind { Inform, Confirm, Choose, Error };
    struct Shown {
        Kind kind;
        QString text;
    };

    void inform(const QString& text) override;
    bool confirm(const QString& text) override;
    // The answer scripted by chooseNext(), or the last one (the box closed).
    int choose(const QString& text, const QStringList& answers) override;
    void chooseNext(int answer) { m_choices.append(answer); }
    void error(const QString& text) override;
    // The path scripted by saveWith(), or empty (cancelled); the suggested path is recorded.
    QString saveTableFile(const QString& suggestedPath) override;
    void saveWith(const QString& path) { m_savePath = path; }
    // The same path scripted by saveWith(), for a single kind of file.
    QString saveFile(const QString& title, const QString& suggestedPath,
                     const QString& filter) override;
    // The file scripted by openNext(), or empty (cancelled).
    QString openFile(const QString& title, const QString& start, const QString& filter) override;
    void openNext(const QString& path) { m_openPath = path; }
    // The folder scripted by chooseFolderNext(), or empty (cancelled).
    QString chooseFolder(const QString& title, const QString& start) override;
    void chooseFolderNext(const QString& folder) { m_folder = folder; }
    const QString& suggestedPath() const { return m_suggestedPath; }

    void answerNext(bool yes) { m_answers.append(yes); }
    // The texts shown so far, and forgets them.
    QList<Shown> takeShown();
    // The texts shown so far of one kind, and forgets all.
    QStringList take(Kind kind);

private:
    QList<Shown> m_shown;
    QList<bool> m_answers;
    QList<int> m_choices;
    QString m_savePath;
    QString m_folder;
    QString m_openPath;
    QString m_suggestedPath;
};
