#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace varnock::server {

// A SQLite file. Every failure throws std::runtime_error.
class Database {
 public:
  using Field = std::variant<std::int64_t, std::string>;
  using Row = std::vector<Field>;

  explicit Database(const std::string& file);

  // Runs one statement, prepared on its first use, with `parameters` bound to its `?`s.
  std::vector<Row> Run(const char* sql, std::initializer_list<Field> parameters = {});
  // Keeps all that `work` writes, or nothing if it throws.
  void Transaction(const std::function<void()>& work);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepared(const char* sql);
  [[noreturn]] void Fail() const;

  std::string file_;
  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

}  // namespace varnock::server
