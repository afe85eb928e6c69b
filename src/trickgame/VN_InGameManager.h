#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/catalog/CatalogItems.h"
#include "core/room/Table.h"
#include "engine/widgets/Widget.h"
#include "trickgame/Trick.h"

namespace varnock {

namespace Constant {
struct ChatMessage;
}
namespace net {
struct Event;
}

class AlertPopupScript;
class CardScript;
class ChatScreenScript;
class EmojiScreenScript;
class InviteFriendPopupScript;
class InviteeFriendPopupScript;
class MenuButtonScript;
class SettingsScript;
class VN_CardEngine;
class VN_MakeBidScreen;
class VN_Player;
class VN_ShowScoreBoardScreen;

// A row for each round, and in it each seat's points.
using RoundResults = std::vector<std::vector<float>>;

// Runs the trick-taking table: by itself against the computer, and from the server's replies
// online.
class VN_InGameManager : public Component {
 public:
  static inline Ref<VN_InGameManager> Instance;

  // Set by the scene.
  Ref<ChatScreenScript> chatScreenScript;
  Ref<GameObject> m_ChatButton;
  Ref<EmojiScreenScript> emojiScreenScript;
  Ref<GameObject> m_EmojiButton;
  Ref<InviteeFriendPopupScript> inviteeFriendPopupScript;
  Ref<InviteFriendPopupScript> inviteFriendPopupScript;
  Ref<GameObject> m_ExitTutorialPopup, m_ExitTutorialYesButton, m_ExitTutorialNoButton;
  Ref<GameObject> m_WaitingAnimation;
  Ref<MenuButtonScript> menuButtonScript;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<VN_ShowScoreBoardScreen> vn_ShowScoreBoardScreen;
  Ref<VN_MakeBidScreen> vn_MakeBitScreen;
  Ref<varnock::VN_CardEngine> VN_CardEngine;
  Ref<SettingsScript> settingsScript;
  Ref<GameObject> m_BackButton;
  Ref<Widget> m_UI_Widget;  // Its width spaces the fan.
  Ref<GameObject> m_Table;  // Holds the dealing point and the centre slots.
  Ref<GameObject> m_OnTableDealerPos;
  Ref<Widget> m_RoundAnim;  // The banner.
  Ref<Label> lbl_RoundAnim;
  Ref<Label> lbl_Round;
  Ref<GameObject> Center_player_Card_0, Center_player_Card_1, Center_player_Card_2,
      Center_player_Card_3;
  Template prf_Empty_Card;
  // In the order of play. Online, turns pass the other way round, so 1 and 3 change places.
  std::vector<Ref<VN_Player>> arrayPlayer;
  bool isFindDealerInEveryRound = false;

  // The game under way.
  Trick playerChaalInRound;
  Ref<VN_Player> dealerPlayer;
  int iDealerInedx = -1;
  int iNextDealerInedx = -1;
  Ref<VN_Player> currentPlayer;
  int iPlayerInedx = -1;
  int iTurnCount = 0;   // Cards in this trick.
  int iTrickCount = 0;  // Tricks finished in this round.
  int iRoundCount = 0;  // Rounds finished in this game.
  // The avatars that nobody at the table has taken.
  std::vector<AvatarItem> listAllVisibleAvatars;
  int iBidPlayerInedx = 0;
  std::vector<Ref<VN_Player>> arrayBidPlayer;

  // The online table.
  int localId = 0;
  Ref<Label> reasonString;
  Ref<Label> waitingScreen;
  Ref<GameObject> spectatorMessage;
  Ref<GameObject> waitingScreenInvitee;
  Constant::Table table;
  Constant::Model model;
  RoundResults currentResults;
  bool iAmSpectator = false;
  std::map<int, int> bidValues;

  Ref<VN_Player> LocalPlayer() const { return arrayPlayer.at(0); }
  // In seat order.
  std::vector<float> Totals() const;
  Ref<GameObject> CentreSlot(int number) const;
  void HideChatPanels();
  // Shows the score board with sample results.
  void ShowResultScreenButton();

 private:
  // VN_InGameManager.cpp
  void Awake() override;
  void Start() override;
  void Update() override;
  void StartOnline();
  void StartOffline();
  void UpdateUIforBannerAd();
  void BackButtonTap();
  void ExitTutorialYesButtonOnTap();
  void ExitTutorialNoButtonOnTap();
  void FireRoundStarted();
  void ShowChatButtons(bool shown);
  // Clears away the menu, the settings and the score board.
  void CloseOverlays();
  // Where the round against the computer runs: its routines, delayed calls and tweens, those of
  // the round's score board among them, with the rate prompt's wait.
  std::vector<Ref<GameObject>> RoundParts() const;

  // RoundStart.cpp
  Routine FindingOpponent();
  void StartNewGame();
  Routine StartNewRound();
  void UpdareDisplayRound();
  void ResetSeatsForRound();
  void ShowBanner(const std::string& text, float width);
  // Slides the banner across the table, and waits `pause` from the moment it leaves.
  Routine Announce(std::string text, float width, Seconds pause);
  Routine AnnounceRound(int round);

  // DealerDraw.cpp
  // Shows the deck's dealer cards. The one at `winningCard` makes `dealerSeat` the dealer.
  Routine DrawForDealer(int dealerSeat, int winningCard);
  Routine FlipfCard(Ref<CardScript> card);
  Routine GatherAtDealerMark(std::vector<Ref<CardScript>> cards);
  void MakeDealer(int seat);

  // DealAndBids.cpp
  Ref<CardScript> NewCardAtDealingPoint(const Card& card, Ref<GameObject> parent, int depth);
  // The deal, the bidding and the first lead all begin at this seat.
  void BeginDealAt(int seat);
  void DealCards();
  Routine CardPlayAnimation(int index, Ref<VN_Player> PlayerObj, Seconds delay, Card card);
  void FlipTheCrads();
  Routine BidUpToLocalPlayer();
  void OpenBidScreen();
  void GetCallBackFromBidScreen(int iPlayerBit);
  Routine GetPlayerFristChange(int iPlayerBit);
  void PublishStanding(const std::string& topic, JsonObject parameters = {});
  float getHighestScore() const;

  // Tricks.cpp
  void PlayerChangesDone(const Card& card);
  void SetPlayerChange();
  void GiveTurnTo(int seat);
  Routine CheckTrickWinner();
  // Enlarges that view's centre card and dims the others.
  void MarkTrickWinner(Ref<VN_Player> view);
  void CollectTrick(Ref<VN_Player> winner);
  static void CountTrick(bool isWon);
  void ReSetRound(Ref<VN_Player> winnerPlayer);
  void StartNextRound();
  void ShowScoreBoardScreen();
  void OpenScoreBoard(std::optional<RoundResults> results, int round, int roundsLimit);
  void CallBack_StartNewRound(int iButtonAction);

  // online/Replies.cpp. Every handler finds the reply's table in `table`, already turned.
  void AddServiceEvent();
  void onPlayerEnteredRoom() const;
  void onRoomLeft() const;
  void onRoomExtensionResponse(const net::Event& event);
  void HandleReply(int action, const net::Object& reply);
  void onForceDisconnection(const net::Object& reply);

  // online/Seating.cpp
  void onPlayerJoined(const Constant::Player& player, const RoundResults& results,
                      const std::vector<Constant::CallBet>& callBets);
  // For a spectator, and for a player who has come back. Neither sees cards before the next deal.
  // The bids and tricks of the round under way are shown as the server counts them.
  void ShowGameUnderWay(const RoundResults& results,
                        const std::vector<Constant::CallBet>& callBets);
  void onPlayerLeft(const Constant::Player& player);
  void onGameStart();
  void startGame();
  // Refreshes the player's seat, if they hold one.
  void setStatus(const Constant::Player& player);
  // Shows the mark at the table's dealer.
  void FollowDealer();
  void showDealerIcon();
  void ShowRoundLabel();
  void stopTimers();

  // online/OnlineRound.cpp
  void onDealerSelected(const Constant::Player& player,
                        const std::optional<std::vector<Card>>& cards);
  void findDealer(int dealer, std::vector<Card> cards);
  Routine selectFirstRoundDealer(int dealer, std::vector<Card> cards);
  void onRoundStart(std::vector<Card> cards);
  Routine startRound(std::vector<Card> cards);
  void DealOnline(const std::vector<Card>& ownCards);
  void DiscardLeftovers();
  void sendCallValue(int iCallValue) const;
  Routine onCallValue(Constant::Player player, int bid);
  void onRoundEnded(RoundResults results);
  void endMatch(const RoundResults& roundResults);
  void drawResults(const RoundResults& roundResults, int round);

  // online/OnlineTricks.cpp
  Routine onTurnStart(Constant::Player player);
  void startTurn();
  void playTurn(const Card& card);
  void onTurnEnded(const Constant::Player& player, const std::vector<Card>& cards);
  void endTurn(const Card& selecteCard);
  Routine onHandFinished(Constant::Player playerWinner);

  // online/ChatAndFocus.cpp
  void EmojiButtonOnTap();
  void EmojiCallBack(int animationIndex);
  Routine sendEmoji(int index);
  void emojiAnimation(const Constant::Player& plr, int animationIndex);
  void ChatButtonOnTap();
  void ChatMsgCallBack(const std::string& chatMsg);
  void sendPublicMessage(const std::string& strMessage);
  void onMessage(const Constant::ChatMessage& chatMessage);
  void chatAnimation(const Constant::Player& plr, const std::string& message);
  void OnApplicationFocus(bool focused) override;

  RoutineHandle turnStart_;
  // When the window lost the focus, for as long as it is without.
  std::optional<Seconds> lBackgroundTime;
};

}  // namespace varnock
