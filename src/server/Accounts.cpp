/*
 * Keeps the accounts in one SQLite table, which the constructor creates if need be, so the other
 * methods can count on it. Tokens pass through Digest both when stored and when looked up. Changes
 * that take several statements run in one transaction, and the table's own constraints reject a
 * duplicate token or a negative balance by making the statement throw.
 */
#include "server/Accounts.h"

#include <limits>

#include "server/Secrets.h"

namespace varnock::server {
namespace {

constexpr int kFirstChips = 100000;
constexpr int kFirstDiamonds = 10;
constexpr int kFirstAvatar = 1;
// The client holds a balance in an int.
constexpr int kMostChips = std::numeric_limits<int>::max();

// SQLite takes ":memory:" as a database without a file. Otherwise the folder is created first,
// since SQLite creates a missing file but not its directory.
std::string FileIn(const std::filesystem::path& folder) {
  if (folder.empty()) return ":memory:";
  std::filesystem::create_directories(folder);
  return std::filesystem::absolute(folder / Accounts::kFileName);
}

// Throws if the column is missing or holds text. The cast relies on the stored number fitting an
// int, which for chips Book's cap ensures.
int IntAt(const Database::Row& row, std::size_t column) {
  return static_cast<int>(std::get<std::int64_t>(row.at(column)));
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& folder) : database_(FileIn(folder)) {
  database_.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
      id INTEGER PRIMARY KEY,
      token_sha256 TEXT NOT NULL UNIQUE,
      name TEXT NOT NULL,
      avatar INTEGER NOT NULL,
      chips INTEGER NOT NULL CHECK (chips >= 0),
      diamonds INTEGER NOT NULL,
      last_login INTEGER NOT NULL DEFAULT 0))");
}

AccountId Accounts::CreateGuest(const std::string& name, const std::string& token,
                                std::optional<int> avatar) {
  const int firstAvatar = avatar.value_or(kFirstAvatar);
  AccountId id = 0;
  // The default name contains the id, which exists only once the row is inserted. The transaction
  // keeps a failed second step from leaving a nameless account.
  database_.Transaction([&] {
    const auto rows = database_.Run(
        "INSERT INTO accounts (token_sha256, name, avatar, chips, diamonds) "
        "VALUES (?, ?, ?, ?, ?) RETURNING id",
        {Digest(token), name, firstAvatar, kFirstChips, kFirstDiamonds});
    id = IntAt(rows.at(0), 0);
    if (name.empty()) SetProfile(id, "Player" + std::to_string(id), firstAvatar);
  });
  return id;
}

std::optional<AccountId> Accounts::FindByToken(const std::string& token) {
  const auto rows =
      database_.Run("SELECT id FROM accounts WHERE token_sha256 = ?", {Digest(token)});
  if (rows.empty()) return std::nullopt;
  return IntAt(rows.front(), 0);
}

Account Accounts::Get(AccountId id) {
  const auto rows = database_.Run(
      "SELECT name, avatar, chips, diamonds, last_login FROM accounts WHERE id = ?", {id});
  // An unknown id gives no row, and `at` then throws instead of returning an empty account.
  const Database::Row& row = rows.at(0);
  return {.id = id,
          .name = std::get<std::string>(row.at(0)),
          .avatar = IntAt(row, 1),
          .chips = IntAt(row, 2),
          .diamonds = IntAt(row, 3),
          .lastLogin = std::get<std::int64_t>(row.at(4))};
}

void Accounts::NoteLogin(AccountId id, std::int64_t unixTime) {
  database_.Run("UPDATE accounts SET last_login = ? WHERE id = ?", {unixTime, id});
}

void Accounts::SetProfile(AccountId id, const std::string& name, int avatar) {
  database_.Run("UPDATE accounts SET name = ?, avatar = ? WHERE id = ?", {name, avatar, id});
}

void Accounts::Book(const Amounts& changes) {
  database_.Transaction([&] {
    for (const auto& [id, change] : changes) {
      // SQLite adds in 64 bits, so the cap applies before anything can overflow an int:
      // 2,147,483,000 + 1,000 is stored as 2,147,483,647. A change of -150 to 100 chips breaks the
      // CHECK, which throws and undoes the changes booked before it.
      database_.Run("UPDATE accounts SET chips = min(chips + ?, ?) WHERE id = ?",
                    {change, kMostChips, id});
    }
  });
}

}  // namespace varnock::server
