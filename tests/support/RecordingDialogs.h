#pragma once

#include "core/Dialogs.h"

#include <QList>
#include <QString>

// Message boxes that record what they were asked to show and answer confirmations from a script
// (No when the script is empty).
class RecordingDialogs final : public Dialogs {
public:
    enum class Kind { Inform, Confirm, Error };
    struct Shown {
        Kind kind;
        QString text;
    };

    void inform(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& text) override;

    void answerNext(bool yes) { m_answers.append(yes); }
    // The texts shown so far, and forgets them.
    QList<Shown> takeShown();
    // The texts shown so far of one kind, and forgets all.
    QStringList take(Kind kind);

private:
    QList<Shown> m_shown;
    QList<bool> m_answers;
};
