// The backlog of past pages and the lookback viewer.
#pragma once

struct Engine;

// Moves the page's PageRecord into the Backlog (kept by the backlog viewer) and empties it.
void CommitPage(Engine& engine);
// Empties the Backlog and the PageRecord.
void FlushBacklog(Engine& engine);
// Opens the lookback viewer over the Backlog.
void OpenLookback(Engine& engine);
