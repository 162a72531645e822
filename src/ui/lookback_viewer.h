// The lookback viewer: the player pages through the backlog over the scene.
#pragma once

struct Engine;

// Opens the lookback viewer over the Backlog. Returns true after the player closed it, false when
// there was nothing to show or a reset was requested.
bool OpenLookback(Engine& engine);
