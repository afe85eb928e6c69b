/*
 * Assembles the whole three-card scene and connects its parts. Table, seats, HUD and popups are
 * built in an order where each step finds the fields it needs already set on the dealer. The
 * network controller is created early but gets its references last, copied from the finished
 * dealer.
 */
#include "threecard/scene/ThreeCardScene.h"

#include "core/scene/AlertPopup.h"
#include "core/scene/ChatPanels.h"
#include "core/scene/StartupObjects.h"
#include "threecard/scene/GiftPanelScene.h"
#include "threecard/scene/SeatScene.h"
#include "threecard/scene/TableParts.h"
#include "threecard/shared/Chips.h"
#include "threecard/table/NetworkHandling.h"

namespace varnock {
namespace {

// By display seat: clockwise, from the local player.
constexpr std::array<Vec2, kThreeCardSeats> kSeatPlaces = {
    {{-215, -385}, {-255, -10}, {-255, 340}, {255, 340}, {255, -10}}};

void BuildSeats(ui::Parent root, DealerEntity& dealer) {
  // Reads two points from the dealer, so BuildTable has to run first; one gift panel is shared by
  // the opponents.
  const SeatLinks links{dealer.m_OnTableChipPoint, dealer.m_CardDeck, BuildGiftPanel(root)};
  const Ref<GameObject> seats = ui::Node(root, "Seats");
  dealer.playerEntity = BuildLocalSeat(seats, kSeatPlaces.front(), dealer._BottmHUD, links);
  for (int seat = 1; seat < kThreeCardSeats; ++seat)
    BuildOpponentSeat(seats, seat, kSeatPlaces.at(seat), links);
  // Seats are added in display order and nothing else goes under this node, so its children are
  // exactly the seats, local player first.
  dealer.arrayPlayerObjects = seats->Children();
}

}  // namespace

void BuildThreeCardScene(Ref<GameObject> root) {
  using namespace table_parts;
  AddStartupObjects(root);
  const auto controller = ui::Node(root, "NetworkHandling")->Add<NetworkHandling>();
  const auto dealer = ui::Node(root, "dealer")->Add<DealerEntity>();
  const Ref<AlertPopupScript> alert = BuildAlertPopup(root);

  BuildTable(root, *dealer);
  const Ref<GameObject> controls = ui::Layer(root, "Controls", theme::kHudDepth);
  // Must precede BuildSeats, which hangs the local player's controls on it.
  dealer->_BottmHUD = ui::Pinned(controls, "_BottmHUD", Side::Bottom)->Get<Anchor>();
  BuildSeats(root, *dealer);
  BuildHud(root, *dealer, alert);
  BuildConnectingScreen(root, *dealer);
  BuildSideShowPopup(root, *dealer);
  BuildLowChipsPopup(root, *dealer->playerEntity);
  dealer->vsScreenScript = BuildVsScreen(root);
  dealer->chatScreenScript = BuildChatScreen(root);

  controller->dealer = dealer;
  controller->alertPopupScript = alert;
  controller->arrayPlayerObjects = dealer->arrayPlayerObjects;
  controller->m_OnTableChipPoint = dealer->m_OnTableChipPoint;
  controller->prf_Chip = ChipTemplate();
}

}  // namespace varnock
