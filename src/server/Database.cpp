/*
 * Wraps one SQLite connection and the statements prepared on it. Run takes a statement from the
 * cache, binds its parameters, steps it to the end and collects the rows, while Transaction puts a
 * BEGIN and a COMMIT around a group of such calls. Errors end in Fail, which reads the message
 * from the connection and so must be called before another call on it replaces that message.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace varnock::server {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Field& field) {
  if (const auto* text = std::get_if<std::string>(&field)) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on how long the
    // field lives.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(field));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
      row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    } else {
      row.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
    }
  }
  return row;
}

}  // namespace

// A connection with unfinalized statements refuses to close. `statements_` is declared after
// `connection_` and is therefore destroyed first.
void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file) : file_(file) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails. Owning it before the check lets
  // Fail read its message and still gets it closed.
  connection_.reset(connection);
  if (status != SQLITE_OK) Fail();
  Run("PRAGMA busy_timeout = 1000");
  // With a write-ahead log a commit survives a kill without every table waiting for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Field> parameters) {
  sqlite3_stmt* statement = Prepared(sql);
  // Resets the cached statement however this method ends, a throw included. Parameters cannot be
  // bound again until that is done.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset(statement, sqlite3_reset);
  int index = 0;
  // SQLite numbers parameters from 1, hence the increment before use.
  for (const Field& field : parameters) {
    if (Bind(statement, ++index, field) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  if (status != SQLITE_DONE) Fail();
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock now, not at the first write inside `work`. It stands outside
  // the `try` because a failed BEGIN leaves nothing to undo. Transactions do not nest: SQLite
  // rejects a second BEGIN.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some failures have already rolled it back.
    if (sqlite3_get_autocommit(connection_.get()) == 0) Run("ROLLBACK");
    throw;
  }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
  if (const auto found = statements_.find(sql); found != statements_.end()) {
    return found->second.get();
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  // Reached only after a successful prepare, so SQL that fails leaves no entry in the cache.
  statements_[sql].reset(statement);
  return statement;
}

void Database::Fail() const {
  throw std::runtime_error(file_ + ": " + sqlite3_errmsg(connection_.get()));
}

}  // namespace varnock::server
