/*
 * Asks and tells through modal message boxes and file dialogs: each call returns only when the
 * user has answered, and a cancelled file dialog gives an empty path.
 */
#pragma once

#include "core/Dialogs.h"

#include <QCoreApplication>

// The message boxes as the user sees them, over the window that is active.
class MessageBoxDialogs final : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(MessageBoxDialogs)

public:
    void inform(const QString& text) override;
    bool confirm(const QString& text) override;
    // Returns the chosen answer's index; Escape counts as the last answer, so the harmless one
    // belongs there.
    int choose(const QString& text, const QStringList& answers) override;
    void error(const QString& text) override;
    QString saveTableFile(const QString& suggestedPath) override;
    QString saveFile(const QString& title, const QString& suggestedPath,
                     const QString& filter) override;
    QString openFile(const QString& title, const QString& start, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& start) override;
};
