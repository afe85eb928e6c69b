#pragma once

#include "server/Table.h"

namespace varnock::server {

// Its client acts on no reply, so this table only acknowledges its guests and carries their chat.
class ThreeCardTable final : public Table {
 public:
  using Table::Table;

  bool IsOpen() const override { return Guests().size() < kSeats; }

 private:
  static constexpr std::size_t kSeats = 5;

  void OnJoin(const Guest& guest) override { Send(guest.id, {}, kReadyAck); }
  void OnLeave(const Guest&, Departure) override {}
  void OnCommand(const Guest&, int, const net::Object&) override {}
};

}  // namespace varnock::server
