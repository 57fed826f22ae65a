#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

// The note in the data folder, stadovar.lock, that tells another computer sharing the folder
// through a sync tool that the ledger is in use here: which computer (its host name and the ID
// its changes are stamped with), which user, since when and when it was last refreshed. The
// program refreshes it while it runs and removes it at its end; a note that is not refreshed for
// a while is one of a computer that crashed or was switched off.
class ComputerLock {
public:
    static constexpr std::chrono::minutes refreshEvery{1};
    static constexpr std::chrono::minutes oldAfter{10};

    struct Holder {
        QString computer;
        QString host;
        QString user;
        QDateTime since;
        QDateTime refreshed;
    };
    enum class State {
        Free,      // no note
        Ours,      // this computer's own note (a crash of this computer left it)
        InUse,     // another computer's, refreshed lately
        Old,       // another computer's, not refreshed for long
        Unreadable // a note that is no note of this program (cut short, garbage)
    };
    struct Found {
        State state = State::Free;
        Holder holder;
    };

    // The data folder ends with a path separator; this computer as the change stamps name it.
    ComputerLock(const QString& dataFolder, QString computer);

    Found look(const QDateTime& now) const;
    // Writes the note of this computer (since the first write of this run), whole; false when
    // the folder cannot be written.
    bool refresh(const QDateTime& now);
    // Removes the note when it is this computer's.
    void release();

    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_computer;
    QDateTime m_since;
};
