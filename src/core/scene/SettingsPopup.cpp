/*
 * Builds the settings popup as one hidden layer that carries a SettingsScript and has four pages
 * under it: the main page, the credits, the rules and the rating request. The page builders create
 * the widgets and write references to them into the script's fields, through which the script can
 * reach its switches, buttons and labels. The script therefore has to exist before the first page
 * is built. The pages share one frame builder, which also ties the back key to the page's close
 * button.
 */
#include "core/scene/SettingsPopup.h"

#include "core/scene/RatingStars.h"
#include "core/scene/RulesPage.h"
#include "engine/ui/Builders.h"
#include "foundation/navigation/BackKey.h"

namespace varnock {
namespace {

using ui::ButtonLook;

constexpr int kSettingsDepth = theme::kPopupDepth + 100;

// The handler receives the close button here, so the back key works through the same button as a
// tap. BuildRatePage swaps in another button afterwards and relies on finding the handler on
// `page.root`.
ui::PopupParts BuildPage(Ref<GameObject> parent, std::string name, const ui::PopupLook& look) {
  const ui::PopupParts page = ui::Popup(parent, std::move(name), look);
  page.root->Add<Pellwick::BackKeyButtonHandler>()->closeButton = page.close;
  return page;
}

// `kind` is the caption, and part of the objects' names.
Ref<GameObject> BuildSwitch(Ref<GameObject> box, const std::string& kind, std::string icon, float x,
                            Ref<Sprite>& knob, Ref<Label>& state) {
  // The tile as a whole becomes the button, not the track inside it. `knob` and `state` refer to
  // fields of the script and are filled in here, both showing the switch as on.
  const Ref<GameObject> tile =
      ui::Picture(box, "m_" + kind + "Button", "Inset", {x, 160}, Vec2(176, 320));
  ui::Picture(tile, "Icon", std::move(icon), {0, 116}, Vec2(48, 48))->color = theme::kGold;
  ui::Text(tile, "Name", kind, {0, 68}, {160, 40});
  const Ref<Sprite> track = ui::Picture(tile, "Track", "SwitchTrack", {0, -30});
  knob = ui::Picture(track, "sprt_" + kind + "OnOff_iCon", "on_button");
  state = ui::Text(tile, "lbl_" + kind + "OnOff", "On", {0, -126}, {160, 36},
                   {.size = 26, .color = theme::kMuted});
  return ui::MakeButton(tile);
}

Ref<GameObject> BuildLink(Ref<GameObject> box, std::string name, std::string caption,
                          std::string icon, Vec2 at, ButtonLook look = ButtonLook::Blue,
                          float width = 270) {
  const Ref<GameObject> button =
      ui::Button(box, std::move(name), std::move(caption), at, look, {width, 84});
  const Ref<Label> label = button->GetInChildren<Label>();
  constexpr float kIconRoom = 52;
  // Caption and icon are centred as one group: the caption moves right by half the room kept for
  // the icon. For a caption printed 100 wide, the text runs from -24 to 76 and the icon, centred
  // on -56, from -75 to -37, which leaves a gap of 13.
  label->gameObject()->position.x = kIconRoom / 2;
  // Taken from the printed width and not from the label's box, so that short and long captions
  // keep the same gap. The caption must already be set when this is measured.
  const float iconX = -label->PrintedSize().x / 2 - 6;
  ui::Picture(button, "Icon", std::move(icon), {iconX, 3}, Vec2(38, 38))->color = label->color;
  return button;
}

void BuildMainPage(SettingsScript& s) {
  const ui::PopupParts page =
      BuildPage(s.gameObject(), "m_SettingBG",
                {.title = "Settings", .size = {640, 800}, .closeButton = "m_SettingCloseButton"});
  const Ref<GameObject> box = page.box;
  s.m_SettingBG = page.root;
  s.m_SettingCloseButton = page.close;

  // The rows line up at 278 to either side of the middle: the outer tiles by 190 + 88, the pairs
  // of links by 143 + 135, and the Tutorial button by half of its 556. A change to one width or
  // position needs the others changed to match.
  s.m_SoundButton =
      BuildSwitch(box, "Sound", "IconSound", -190, s.sprt_SoundOnOff_iCon, s.lbl_SoundOnOff);
  s.m_MusicButton =
      BuildSwitch(box, "Music", "IconMusic", 0, s.sprt_MusicOnOff_iCon, s.lbl_MusicOnOff);
  s.m_VibrationButton = BuildSwitch(box, "Vibration", "IconVibrate", 190,
                                    s.sprt_VibrationOnOff_iCon, s.lbl_VibrationOnOff);

  s.m_TutorialButton =
      BuildLink(box, "m_TutorialButton", "Tutorial", "IconPlay", {0, -70}, ButtonLook::Gold, 556);
  s.m_HelpButton = BuildLink(box, "m_HelpButton", "Help", "IconHelp", {-143, -170});
  s.m_AboutButton = BuildLink(box, "m_AboutButton", "About", "IconInfo", {143, -170});
  s.m_SupportButton = BuildLink(box, "m_SupportButton", "Support", "IconMail", {-143, -270});
  s.m_RateUsButton = BuildLink(box, "m_RateUsButton", "Rate Us", "IconStar", {143, -270});
  s.lbl_Version = ui::Text(box, "lbl_Version", "", {0, -350}, {400, 34},
                           {.size = theme::kSmallText, .color = theme::kMuted});
}

void BuildAboutPage(SettingsScript& s) {
  constexpr Vec2 kView{540, 660};
  constexpr float kFirstCredit = -470, kCreditHeight = 124;
  constexpr std::pair<const char*, const char*> kCredits[] = {
      {"GAME AND CODE", "The Varnock team"},
      {"PICTURES", "Drawn for Varnock"},
      {"MUSIC AND SOUND", "Composed for Varnock"},
      {"TYPEFACES", "Lato and Noto Color Emoji"},
      {"BUILT WITH", "SDL, Asio, SQLite, libcurl, OpenSSL, nlohmann/json, pugixml, fmt and CLI11"},
  };
  const ui::PopupParts page =
      BuildPage(s.gameObject(), "m_AboutBG",
                {.title = "About", .size = {640, 800}, .closeButton = "m_AboutCloseButton"});
  s.m_AboutBG = page.root;
  s.m_AboutCloseButton = page.close;
  ui::Picture(page.box, "Well", "Inset", {0, -24}, kView + Vec2(44, 12));
  s.m_AboutScrollView = ui::ScrollList(page.box, "m_AboutScrollView", {0, -24}, kView);

  // As long as the view and the climb together, so that the last line comes to rest in sight.
  const Ref<GameObject> roll = s.m_AboutScrollView->content;
  const float length = kView.y + SettingsScript::kCreditsTravel;
  ui::Area(roll, "Extent", {0, -length / 2}, {kView.x, length});
  ui::Picture(roll, "Emblem", "Emblem", {0, -140}, Vec2(315, 240));
  ui::Picture(roll, "Wordmark", "Wordmark", {0, -330}, Vec2(420, 150));
  // Positions count down from 0 at the top of the roll. The five credits start at -470, -594,
  // -718, -842 and -966, which leaves `y` at -1090 and puts the thanks at -1150.
  float y = kFirstCredit;
  for (const auto& [role, names] : kCredits) {
    ui::Text(roll, "Role", role, {0, y}, {kView.x, 32},
             {.size = theme::kSmallText, .color = theme::kGold, .weight = FontWeight::Black});
    ui::Text(roll, "Names", names, {0, y - 62}, {kView.x, 84}, {.place = TextPlace::Top});
    y -= kCreditHeight;
  }
  ui::Text(roll, "Thanks", "Thank you for playing!", {0, y - 60}, {kView.x, 50},
           {.size = theme::kHeadingText, .color = theme::kGold, .weight = FontWeight::Black});
}

void BuildHelpPage(SettingsScript& s) {
  constexpr Vec2 kView{kRulesWidth, 980};
  const ui::PopupParts page =
      BuildPage(s.gameObject(), "m_HelpBG",
                {.title = "How to Play", .size = {660, 1080}, .closeButton = "m_HelpCloseButton"});
  s.m_HelpBG = page.root;
  s.m_HelpCloseButton = page.close;
  // The view is exactly as wide as the rules are drawn, so they need to scroll in height only.
  BuildRules(ui::ScrollList(page.box, "HelpScrollView", {0, -18}, kView)->content);
}

void BuildRatePage(SettingsScript& s) {
  const ui::PopupParts page =
      BuildPage(s.gameObject(), "m_RateUsBG", {.title = "Rate Us", .size = {600, 500}});
  s.m_RateUsBG = page.root;
  BuildRatingStars(page.box, {0, 132});
  ui::Text(page.box, "Heading", "Enjoying Varnock?", {0, 34}, {520, 50},
           {.size = 38, .weight = FontWeight::Black});
  ui::Text(page.box, "Message", "A rating in the store helps other card players find us.", {0, -44},
           {480, 84}, {.color = theme::kMuted});
  s.m_LaterButton = ui::Button(page.box, "m_LaterButton", "Later", {-135, -165}, ButtonLook::Navy);
  s.m_RateButton = ui::Button(page.box, "m_RateButton", "Rate", {135, -165});
  // This page asks for no named close button, so the back key is pointed at Later and counts as
  // putting the rating off. It must come after BuildPage, which sets the handler's first button.
  page.root->Get<Pellwick::BackKeyButtonHandler>()->closeButton = s.m_LaterButton;
}

}  // namespace

Ref<SettingsScript> BuildSettingsPopup(Ref<GameObject> parent, std::string name) {
  // The layer is hidden before anything is put on it, and the pages take it as their parent
  // through the script's object, so the popup stays out of sight while it is built.
  const Ref<SettingsScript> settings =
      ui::Hidden(ui::Layer(parent, std::move(name), kSettingsDepth))->Add<SettingsScript>();
  BuildMainPage(*settings);
  BuildAboutPage(*settings);
  BuildHelpPage(*settings);
  BuildRatePage(*settings);
  return settings;
}

}  // namespace varnock
