#pragma once

#include <deque>
#include <memory>
#include <string>

#include "fuzz/Dice.h"
#include "net/Link.h"
#include "net/Object.h"
#include "rules/Card.h"

namespace varnock::fuzz {

// Another person at the server, who says what the game would say, though seldom at the right time.
class Stranger {
 public:
  Stranger(net::Dialer dialer, net::Object keys, Dice& dice)
      : dialer_(std::move(dialer)), keys_(std::move(keys)), dice_(dice) {}

  // Plans to ask for a table in that room, with `wish` among the ready command's data.
  void GoTo(std::string_view room, net::Object wish = {});
  void Host();
  void JoinByPin(int wantedPin);
  void Leave();
  void Cut();

  // Dials and signs in again whenever the connection has gone.
  net::Object NextMessage();
  void Send(std::string_view line) { link_->Send(line); }
  // Takes in what the server has sent.
  void Listen();

  // Of the private table last hosted.
  int pin = 0;

 private:
  net::Object Command(int cmd, net::Object data) const;
  net::Object AnyMessage();
  net::Object AnyMove();
  void Note(const net::Object& reply);

  net::Dialer dialer_;
  net::Object keys_;
  Dice& dice_;
  std::shared_ptr<net::Link> link_;
  std::deque<net::Object> planned_;
  std::string token_, room_;
  std::vector<Card> hand_;
  bool awaitsPin_ = false;
  int lid_ = dice_.Below(1000);
};

}  // namespace varnock::fuzz
