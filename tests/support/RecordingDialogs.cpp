/*
 * Answers each dialog at once from what a test has scripted, and keeps the texts of the message
 * boxes in the order they came. Yes/no answers and choices are queues, used up from the front; a
 * path is a single slot that the next dialog reading it empties. A script therefore has to be set
 * before the action that opens the dialog.
 */
#include "RecordingDialogs.h"

void RecordingDialogs::inform(const QString& text)
{
    m_shown.append({Kind::Inform, text});
}

bool RecordingDialogs::confirm(const QString& text)
{
    m_shown.append({Kind::Confirm, text});
    return m_answers.isEmpty() ? false : m_answers.takeFirst();
}

int RecordingDialogs::choose(const QString& text, const QStringList& answers)
{
    m_shown.append({Kind::Choose, text});
    // Three answers and no script give 2, the index of the last one.
    return m_choices.isEmpty() ? int(answers.size()) - 1 : m_choices.takeFirst();
}

QString RecordingDialogs::saveTableFile(const QString& suggestedPath)
{
    m_suggestedPath = suggestedPath;
    return std::exchange(m_savePath, {});
}

QString RecordingDialogs::saveFile(const QString&, const QString& suggestedPath, const QString&)
{
    return saveTableFile(suggestedPath);
}

QString RecordingDialogs::openFile(const QString&, const QString&, const QString&)
{
    return std::exchange(m_openPath, {});
}

QString RecordingDialogs::chooseFolder(const QString&, const QString&)
{
    return std::exchange(m_folder, {});
}

void RecordingDialogs::error(const QString& text)
{
    m_shown.append({Kind::Error, text});
}

QList<RecordingDialogs::Shown> RecordingDialogs::takeShown()
{
    return std::exchange(m_shown, {});
}

QStringList RecordingDialogs::take(Kind kind)
{
    QStringList texts;
    for (const Shown& shown : takeShown()) {
        if (shown.kind == kind)
            texts.append(shown.text);
    }
    return texts;
}
