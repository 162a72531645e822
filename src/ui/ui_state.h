// State of the ui subsystem.
#pragma once

struct UiState {};
