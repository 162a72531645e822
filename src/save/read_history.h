// The read history: one bit per script byte, set when the executor passes it; skipping limited
// to read text stops at the first unread statement.
#pragma once

struct Engine;

// Before a statement at the script cursor: stops read-text skipping at unread text, then marks
// the position read.
void MarkReadHistory(Engine& engine);
