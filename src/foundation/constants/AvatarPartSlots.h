/*
 * Names the slots of an avatar's parts and groups them into lists. The lists view the same
 * constants, so changed text reaches each list that holds the name. A slot may be in several
 * lists, as NOSE is in SlotList and BodySlotList.
 */
#pragma once

#include <array>
#include <string_view>

namespace varnock::Kestrune::KTConstants::AvatarPartSlots {

inline constexpr char HAIR[] = "hair";
inline constexpr char EYES[] = "pupil";
inline constexpr char EYEBROWS[] = "eyebrow";
inline constexpr char NOSE[] = "nose";
inline constexpr char BEARD[] = "beard";
inline constexpr char EYE_ACC[] = "sunglass";
inline constexpr char TOP[] = "top";
inline constexpr char BOTTOM[] = "bottom";
// Not the same slot as SHOE_LEFT, which is "shoe_b": this one is in SlotList, the other in
// ShoeSlotList and NonFaceSlotList.
inline constexpr char LEFT_SHOE[] = "leftshoe";
inline constexpr char RIGHT_SHOE[] = "rightshoe";
inline constexpr char MOUTH[] = "mouth";
inline constexpr char FACE[] = "face";
inline constexpr char BODY[] = "body";
inline constexpr char EYEBALL[] = "eyeball";
inline constexpr char HEAD[] = "head";
// In the paired names from here on, "_f" is right and "_b" is left.
inline constexpr char ARM_RIGHT[] = "arm_f";
inline constexpr char ARM_LEFT[] = "arm_b";
inline constexpr char PALM_RIGHT[] = "palm_f";
inline constexpr char PALM_LEFT[] = "palm_b";
inline constexpr char LEG_RIGHT[] = "leg_f";
inline constexpr char LEG_LEFT[] = "leg_b";
inline constexpr char SHOE_RIGHT[] = "shoe_f";
inline constexpr char SHOE_LEFT[] = "shoe_b";
inline constexpr char PANT_RIGHT[] = "pant_f";
inline constexpr char PANT_LEFT[] = "pant_b";
inline constexpr char ARMSLEEVE_RIGHT[] = "arm_sleeve_f";
inline constexpr char ARMSLEEVE_LEFT[] = "arm_sleeve_b";
inline constexpr char NECK[] = "neck";
inline constexpr char PANT[] = "pant";
inline constexpr char COLLAR[] = "collar";
inline constexpr char CHEST[] = "chest";

// The count must grow with the list: one name too many does not compile, while one too few leaves
// an empty view at the end.
inline constexpr std::array<std::string_view, 13> SlotList = {
    FACE, HAIR,   EYES,      EYEBROWS,   EYE_ACC, NOSE,   BEARD,
    TOP,  BOTTOM, LEFT_SHOE, RIGHT_SHOE, MOUTH,   EYEBALL};
inline constexpr std::array<std::string_view, 5> ShirtSlotList = {BODY, ARMSLEEVE_LEFT,
                                                                  ARMSLEEVE_RIGHT, COLLAR, PANT};
inline constexpr std::array<std::string_view, 4> BottomSlotList = {PANT_LEFT, PANT_RIGHT, LEG_LEFT,
                                                                   LEG_RIGHT};
inline constexpr std::array<std::string_view, 2> ShoeSlotList = {SHOE_RIGHT, SHOE_LEFT};
inline constexpr std::array<std::string_view, 7> BodySlotList = {
    ARM_LEFT, ARM_RIGHT, HEAD, NECK, NOSE, PALM_LEFT, PALM_RIGHT};
// Repeats the shirt, bottom and shoe lists whole, the body list without HEAD and NOSE, and adds
// CHEST: 5 + 4 + 2 + 5 + 1 = 17. A change to one of those lists does not reach this one by itself.
inline constexpr std::array<std::string_view, 17> NonFaceSlotList = {
    ARM_LEFT,        ARM_RIGHT, NECK,       PALM_LEFT, PALM_RIGHT, PANT_LEFT, PANT_RIGHT,
    LEG_LEFT,        LEG_RIGHT, SHOE_RIGHT, SHOE_LEFT, PANT,       BODY,      ARMSLEEVE_LEFT,
    ARMSLEEVE_RIGHT, COLLAR,    CHEST};

}  // namespace varnock::Kestrune::KTConstants::AvatarPartSlots
