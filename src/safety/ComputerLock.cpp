/*
 * Keeps a short note of key=value lines in the data folder and judges from it who is using the
 * ledger. refresh() builds the note with line() and writes it whole; look() reads it back through
 * parse() and sorts it first by computer, then by age. release() goes through look() too, so that
 * it removes the note just when it reads as this computer's own.
 */
#include "safety/ComputerLock.h"

#include "core/AtomicWrite.h"

#include <QFile>

namespace {

constexpr char kLockName[] = "stadovar.lock";
// A note is a few short lines; anything longer is not one.
constexpr qint64 kMostBytes = 4096;

QString userName()
{
    // LOGNAME stands in when USER is unset or empty. With neither the name stays empty, which
    // parse() accepts.
    const QByteArray user = qgetenv("USER");
    return user.isEmpty() ? QString::fromLocal8Bit(qgetenv("LOGNAME"))
                          : QString::fromLocal8Bit(user);
}

QString line(const char* key, const QString& value)
{
    // A value stays on its line whatever a host or user name holds.
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QLatin1String(key) + QLatin1Char('=') + oneLine + QLatin1Char('\n');
}

// Lines may come in any order, unknown keys are passed over and a repeated key takes its last
// value.
std::optional<ComputerLock::Holder> parse(const QByteArray& bytes)
{
    ComputerLock::Holder holder;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QString text = QString::fromUtf8(raw).trimmed();
        // The first equals sign divides the line, so a value may hold more of them. A line without
        // one, or with nothing before it, is skipped, as is the empty piece after the last
        // newline.
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = text.left(equals);
        const QString value = text.mid(equals + 1);
        if (key == QLatin1String("pocitac"))
            holder.computer = value;
        else if (key == QLatin1String("nazev"))
            holder.host = value;
        else if (key == QLatin1String("uzivatel"))
            holder.user = value;
        else if (key == QLatin1String("od"))
            holder.since = QDateTime::fromString(value, Qt::ISODate);
        else if (key == QLatin1String("obnoveno"))
            holder.refreshed = QDateTime::fromString(value, Qt::ISODate);
    }
    // The user is not required; a date that does not parse is invalid and so refuses the whole
    // note.
    if (holder.computer.isEmpty() || holder.host.isEmpty() || !holder.since.isValid() ||
        !holder.refreshed.isValid())
        return std::nullopt;
    return holder;
}

} // namespace

ComputerLock::ComputerLock(const QString& dataFolder, QString computer)
    : m_path(dataFolder + QLatin1String(kLockName))
    , m_computer(std::move(computer))
{
}

ComputerLock::Found ComputerLock::look(const QDateTime& now) const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {State::Unreadable, {}};
    const std::optional<Holder> holder = parse(file.read(kMostBytes + 1).left(kMostBytes));
    if (!holder)
        return {State::Unreadable, {}};
    // Asked before the age, so this computer's own note is Ours however old it is.
    if (holder->computer == m_computer)
        return {State::Ours, *holder};
    // A clock of the other computer that runs ahead makes its note look fresh: it is.
    const qint64 age = holder->refreshed.secsTo(now);
    // Ten minutes are 600 seconds: a note refreshed 600 seconds ago is still InUse, one of 601 is
    // Old. A clock ahead gives a negative age, hence InUse.
    const bool old = age > std::chrono::duration_cast<std::chrono::seconds>(oldAfter).count();
    return {old ? State::Old : State::InUse, *holder};
}

bool ComputerLock::refresh(const QDateTime& now)
{
    // Set by the first refresh alone; later ones move "obnoveno" and leave "od" as it was.
    if (!m_since.isValid())
        m_since = now;
    // The host is what stands before the first colon: "pc:12" gives "pc", and a name without a
    // colon is taken whole.
    const QString host = m_computer.section(QLatin1Char(':'), 0, 0);
    const QString note = line("pocitac", m_computer) + line("nazev", host) +
                         line("uzivatel", userName()) +
                         line("od", m_since.toUTC().toString(Qt::ISODate)) +
                         line("obnoveno", now.toUTC().toString(Qt::ISODate));
    return writeAtomically(m_path, note.toUtf8());
}

void ComputerLock::release()
{
    if (look(QDateTime::currentDateTime()).state == State::Ours)
        QFile::remove(m_path);
}
