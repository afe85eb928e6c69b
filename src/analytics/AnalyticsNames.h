/*
 * Holds the texts that events, parameter keys, screens, first-time steps and round results are
 * reported under, as compile-time character arrays with no state or behaviour.
 * GameAnalyticsEventTracker inherits from the struct, so its methods use the names unqualified,
 * while free functions beside it must qualify them. An identifier and its text are separate
 * things: reports carry the text, so renaming a constant changes nothing in the data, but editing
 * its text starts a new series under another name. Static constexpr members are implicitly inline,
 * so several sources can include the header without duplicate definitions.
 */
#pragma once

namespace varnock::Kestrune::Analytics {

// The vocabulary that all of the maker's products report in.
struct AnalyticsNames {
  // Events
  static constexpr char ftue_completed[] = "ftue_completed";
  // The number is the first day of a band, not an exact day: an install that is 5 days old is
  // reported as d3_retained, because the next band starts at 7.
  static constexpr char d1_retained[] = "d1_retained";
  static constexpr char d3_retained[] = "d3_retained";
  static constexpr char d7_retained[] = "d7_retained";
  static constexpr char d14_retained[] = "d14_retained";
  static constexpr char d30_retained[] = "d30_retained";
  static constexpr char inter_ad_watched[] = "inter_ad_watched";
  static constexpr char incent_ad_watched[] = "incent_ad_watched";
  // Carries the full set of round parameters. round_started is logged straight after it for the
  // same round, with no parameters passed.
  static constexpr char round_starting[] = "round_starting";
  // The text has no fb_ prefix, so look for iap_buyer in the reported data.
  static constexpr char fb_iap_buyer[] = "iap_buyer";
  static constexpr char iap_minnow[] = "iap_minnow";
  static constexpr char iap_dolphin[] = "iap_dolphin";
  static constexpr char iap_whale[] = "iap_whale";
  static constexpr char iap_super_whale[] = "iap_super_whale";
  // Identifier and text differ here, and the text is the same as that of round_end among the
  // screens. One is used as an event name, the other is a separate constant, so changing one does
  // not change the other.
  static constexpr char round_ending[] = "round_end";
  static constexpr char social[] = "social";
  static constexpr char profile[] = "profile";
  static constexpr char ui_open[] = "ui_open";
  static constexpr char economy[] = "economy";
  static constexpr char unlock_feature[] = "unlock_feature";
  static constexpr char get_card[] = "get_card";
  static constexpr char ftue[] = "ftue";
  static constexpr char ftue_skip[] = "ftue_skip";
  static constexpr char kstr_gd_funnel[] = "kstr_gd_funnel";
  static constexpr char kstr_game_launch[] = "kstr_game_launch";
  static constexpr char first_launch[] = "first_launch";
  static constexpr char exp_register_player[] = "exp_register_player";
  static constexpr char round_started[] = "round_started";
  // Logged for the platform with the first round of the player's first game, not with every game.
  static constexpr char game_played[] = "game_played";
  // Goes out with every platform launch, on day 0 too, whether or not one of the dN events was
  // logged before it.
  static constexpr char player_retained[] = "player_retained";
  static constexpr char iap_purchase[] = "iap_purchase";
  static constexpr char iap_monet_class[] = "iap_monet_class";
  static constexpr char iap_success[] = "iap_success";

  // Parameter keys
  static constexpr char round_adult_players_key[] = "round_adult_players";
  static constexpr char round_underage_players_key[] = "round_underage_players";
  // The sum of the adult, underage and bot counts; the caller does not supply it.
  static constexpr char round_total_players_key[] = "round_total_players";
  static constexpr char round_bot_players_key[] = "round_bot_players";
  static constexpr char round_id_key[] = "round_id";
  static constexpr char round_start_type_key[] = "round_start_type";
  static constexpr char round_star_key[] = "round_star";
  static constexpr char round_result_key[] = "round_result";
  static constexpr char round_score_key[] = "round_score";
  static constexpr char round_mode_key[] = "round_mode";
  static constexpr char level_first_play_key[] = "level_first_play";
  static constexpr char xp_value_key[] = "xp_value";
  static constexpr char loading_delay_key[] = "loading_delay";
  // The text spells out level_group although the identifier is shortened.
  static constexpr char level_grp_key[] = "level_group";
  static constexpr char level_key[] = "level";
  // The three spending keys are filled from basicCurrSpentAmt, premCurrSpentAmt and
  // kestCurrSpentAmt, in this order, and are left out when nothing was spent.
  static constexpr char gc_key[] = "gc";
  static constexpr char pc_key[] = "pc";
  static constexpr char sc_key[] = "sc";
  static constexpr char round_equip_key[] = "round_equip";
  static constexpr char funnel_action_key[] = "funnel_action";
  static constexpr char ui_type_key[] = "ui_type";
  static constexpr char ui_name_key[] = "ui_name";
  static constexpr char exp_name_key[] = "exp_name";
  static constexpr char var_name_key[] = "var_name";
  // A parameter key like those above, though it lacks their _key suffix. It names the game that a
  // platform event is about.
  static constexpr char target_game_code[] = "target_game_code";

  // Steps of the download funnel
  static constexpr char kstr_gd_01_game_tapped[] = "kstr_gd_01_game_tapped";
  static constexpr char kstr_gd_02_download_start[] = "kstr_gd_02_download_start";
  static constexpr char kstr_gd_03_download_complete[] = "kstr_gd_03_download_complete";
  static constexpr char kstr_gd_04_game_first_launch[] = "kstr_gd_04_game_first_launch";

  // Screens and phases
  static constexpr char screen[] = "screen";
  static constexpr char popup[] = "popup";
  static constexpr char home[] = "home";
  static constexpr char fennamar[] = "fennamar";
  static constexpr char play_mode_selection_screen[] = "play_mode_selection_screen";
  static constexpr char preaction_vs_player[] = "preaction_vs_player";
  static constexpr char preaction_vs_bot[] = "preaction_vs_bot";
  static constexpr char action_phase[] = "action_phase";
  static constexpr char round_end[] = "round_end";
  static constexpr char pause_screen[] = "pause_screen";

  // Steps of the first-time user experience
  static constexpr char kstr_ft_01_load_complete[] = "kstr_ft_01_load_complete";
  // The number in a step's name has to agree with the step number passed to LogFTUE, since both go
  // into the same event. The numbering has gaps at 11 and 13, and 04 has two variants, so a step's
  // place in this list is not its number.
  static constexpr char kstr_ft_02_scr_best_played_with_a_friend_close[] =
      "kstr_ft_02_scr_best_played_with_a_friend_close";
  static constexpr char kstr_ft_03_scr_start_with_bot_close[] =
      "kstr_ft_03_scr_start_with_bot_close";
  static constexpr char kstr_ft_04_scr_avatar_submitted_edited[] =
      "kstr_ft_04_scr_avatar_submitted_edited";
  static constexpr char kstr_ft_04_scr_avatar_submitted_default[] =
      "kstr_ft_04_scr_avatar_submitted_default";
  // The text ends in _tapped, which the identifier leaves out.
  static constexpr char kstr_ft_05_prompt_fenna_mar[] = "kstr_ft_05_prompt_fenna_mar_tapped";
  static constexpr char kstr_ft_06_prompt_ostrello[] = "kstr_ft_06_prompt_ostrello";
  static constexpr char kstr_ft_07_prompt_ostrello_play_with_bot[] =
      "kstr_ft_07_prompt_ostrello_play_with_bot";
  // For steps 08 to 10 the text also says first_game, which the identifiers omit. Steps 14 to 16
  // name the second game in both.
  static constexpr char kstr_ft_08_first_round_start[] = "kstr_ft_08_first_game_first_round_start";
  static constexpr char kstr_ft_09_first_round_end_won[] =
      "kstr_ft_09_first_game_first_round_end_won";
  static constexpr char kstr_ft_10_first_round_end_lost[] =
      "kstr_ft_10_first_game_first_round_end_lost";
  static constexpr char kstr_ft_12_landed_at_home_screen[] = "kstr_ft_12_landed_at_home_screen";
  static constexpr char kstr_ft_14_second_game_first_round_start[] =
      "kstr_ft_14_second_game_first_round_start";
  static constexpr char kstr_ft_15_second_game_first_round_won[] =
      "kstr_ft_15_second_game_first_round_won";
  static constexpr char kstr_ft_16_second_game_first_round_lost[] =
      "kstr_ft_16_second_game_first_round_lost";

  // Round results
  static constexpr char result_won[] = "won";
  // LogRoundEnded compares the result with result_won only, so this text is not what selects the
  // lost steps.
  static constexpr char result_lost[] = "lost";

  // Session sources
  static constexpr char local_notif_src[] = "local_notif";
  static constexpr char push_notif_src[] = "push_notif";
  static constexpr char launcher_src[] = "launcher";
  static constexpr char referral_link_src[] = "referral_link";
  static constexpr char game_link_src[] = "game_link";

  // Others
  static constexpr char avatar[] = "avatar";
  static constexpr char feedback[] = "feedback";
};

}  // namespace varnock::Kestrune::Analytics
