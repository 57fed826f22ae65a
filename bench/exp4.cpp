/*
 * Times the same listing query twelve times, first through QueryObject, then through BenchSqlite
 * on its own handle to the same file.
 */
#include "BenchSqlite.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include <QElapsedTimer>
#include <cstdio>
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Database database("/tmp/exp/data.mdb");
  QueryObject query(database);
  sqlite3* db = BenchSqlite::open("/tmp/exp/data.mdb");
  for (int rep = 0; rep < 12; ++rep) {
    QElapsedTimer t; t.start();
    query.openQuery(RecordQueries::list("Holub"), {QString("N"), QString("2006")});
    qint64 n = 0;
    // Touches column 0 of rows 0, 128, 256 and so on, not every row.
    for (int r = 0; r < query.recordCount(); r += 128) n += query.text(r, 0).size();
    qint64 paged = t.nsecsElapsed(); t.start();
    n += BenchSqlite::read(db, RecordQueries::list("Holub").statement(), {"N", "2006"});
    qint64 bare = t.nsecsElapsed();
    // Division drops the fraction: 1,999,999 ns prints as 1 ms.
    printf("paged %lld bare %lld\n", paged/1000000, bare/1000000);
  }
}
