// The transitions a script names by number: in `effect`, in the effect table the *define block
// fills and in the text window's effect.
#pragma once

#include <cstdint>

enum class EffectType : int32_t {
  Undefined = -1,  // an effect-table entry the script has not defined
  None = 0,        // nothing is shown
  Instant = 1,     // the picture is shown at once
  BlindsLeftToRight = 2,
  BlindsRightToLeft = 3,
  BlindsTopToBottom = 4,
  BlindsBottomToTop = 5,
  CurtainLeftToRight = 6,
  CurtainRightToLeft = 7,
  CurtainTopToBottom = 8,
  CurtainBottomToTop = 9,
  CrossFade = 10,
  ScrollRight = 11,
  ScrollLeft = 12,
  ScrollDown = 13,
  ScrollUp = 14,
  RuleWipe = 15,
  MosaicOut = 16,
  MosaicIn = 17,
  SoftRuleWipe = 18,
  Hold = 90,
  Library = 99,  // an effect library performs it
};

// Whether the effect wipes along a rule image, which the effect's image names.
constexpr bool UsesRuleImage(EffectType type) {
  return type == EffectType::RuleWipe || type == EffectType::SoftRuleWipe;
}
