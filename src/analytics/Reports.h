#pragma once

#include <string>

#include "foundation/json/JsonValue.h"

// What the game tells the tracker. An amount, a category, a level or an equipment that is left at
// its default is left out of the event.
namespace varnock {

struct RoundReport {
  std::string roundId;
  std::string roundMode;
  std::string roundStartType;
  int round_adult_players = 0;
  int round_underage_players = 0;
  int round_bot_players = 0;
  bool level_first_play = false;
  int basicCurrSpentAmt = 0;
  int premCurrSpentAmt = 0;
  int kestCurrSpentAmt = 0;
  std::string levelGrp;
  std::string level;
  std::string roundEquip;
};

struct RoundOutcome {
  std::string round_result;
  int roundScore = 0;
  int roundStar = 0;
  int xpValueAdded = 0;
  // The round's own parameters win over these.
  JsonObject additionalParams;
};

struct EconomyReport {
  std::string uiType;
  std::string uiName;
  std::string econ_cat_1;
  std::string econ_cat_2;
  std::string econ_cat_3;
  std::string econ_cat_4;
  std::string iap_sku_id;
  std::string iap_sku_content;
  std::string iap_sku_type;
  int basicCurrSpentAmt = 0;
  int premCurrSpentAmt = 0;
  int kestCurrSpentAmt = 0;
};

}  // namespace varnock
