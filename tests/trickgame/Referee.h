#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/widgets/CardScript.h"

namespace varnock::test {

// Watches the trick-taking table as a bystander would, and fails the test on any breach of the
// rules. It knows them by itself, so that it cannot share a mistake with the game. Seats are places
// on the screen: 0 bottom, 1 left, 2 top, 3 right.
class Referee : public Component {
 public:
  struct Play {
    int seat;
    Card card;
  };
  using PlayedTrick = std::vector<Play>;
  using Tenths = std::array<int, 4>;

  // Joins the loaded scene, and leaves with it.
  static Ref<Referee> Seat();

  // The tutorial offers one card only, and breaks the rule once.
  bool checksLegality = true;
  // Every finished trick, and every finished round's points, since the game began.
  std::vector<PlayedTrick> tricks;
  std::vector<Tenths> rounds;

  int TricksWonBy(int seat) const;
  Tenths Totals() const;
  // For a score board that has been filled in.
  void CheckBoard() const;
  void NewGame();

 private:
  void LateUpdate() override;
  void CheckTouchableCards() const;
  void Note(Play play);
  void CheckTrickCounts() const;
  void EndRound();

  std::array<Ref<GameObject>, 4> seats_, slots_, lying_;
  Ref<GameObject> fan_;
  PlayedTrick trick_;
  std::array<int, 4> bids_{}, taken_{};
};

}  // namespace varnock::test
