#pragma once

#include <type_traits>

class Database;

// One transaction of a connection: what is written within it is kept when commit() is called,
// and rolled back when the object goes without it (an exception on the way out).
class Transaction {
public:
    // Immediate takes the file's write lock at once, so that a write inside cannot fail half-way
    // for another process's lock; Deferred takes it at the first write.
    enum class Lock { Immediate, Deferred };
    explicit Transaction(Database& database, Lock lock = Lock::Immediate);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws DbError when the commit fails; the transaction is rolled back then.
    void commit();

private:
    Database& m_database;
    bool m_open = true;
};

// Runs a step in one transaction and answers what it answers: all of it is written, or nothing.
template <typename Step> auto inTransaction(Database& database, Step step)
{
    Transaction transaction(database);
    if constexpr (std::is_void_v<decltype(step())>) {
        step();
        transaction.commit();
    } else {
        auto result = step();
        transaction.commit();
        return result;
    }
}
