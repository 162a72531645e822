// State of the ui subsystem.
#pragma once

struct UiState {
  int rightClickMode = 0;  // 0 none, 1 rmenu, 2 rgosub, -1 rlookback, -2 roff
};
