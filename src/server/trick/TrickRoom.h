#pragma once

#include "server/Room.h"
#include "server/trick/TrickTable.h"

namespace varnock::server {

// The trick-taking game's room: public tables, private ones, and the way back to a kept seat.
class TrickRoom final : public Room {
 public:
  explicit TrickRoom(Services& services);

  // The "tableId" of the private table with that room code.
  std::optional<std::string> KeyOfPin(int pin) const;
  void Forget(AccountId id) override;

 private:
  void Place(const Guest& guest, const net::Object& data) override;
  net::Object RefusalExtras(const Table* table) const override;

  void Host(const Guest& guest, const std::string& config);
  void Visit(const Guest& guest, TrickTable* table);
  std::optional<int> UnusedPin() const;

  const rules::Chance& chance_;
  std::shared_ptr<TrickDirectory> directory_ = std::make_shared<TrickDirectory>();
};

}  // namespace varnock::server
