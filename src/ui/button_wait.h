// The button wait: waits until the player clicks a button or elsewhere, right-clicks, turns the
// wheel, presses a key the script asked for, leaves the area or the time runs out, and returns
// the value the script sees for each case.
#pragma once

struct Engine;

enum class ButtonWaitMode {
  Plain,         // btnwait, btnwait2
  TextButton,    // textbtnwait: ends with 0 in the skip and auto modes
  SelectButton,  // selectbtnwait: text-button mode for a custom selection
};

int RunButtonWait(Engine& engine, ButtonWaitMode mode);
// tbtnwait: waits for a click on a link of the text; its number, 0 elsewhere, -1 right click.
int RunLinkWait(Engine& engine);
