// Files that outlive a run: global variables, settings, read history, file and label logs.
#pragma once

struct Engine;

// Writes every persistent file that exists for this game; files that cannot be written are
// skipped.
void WritePersistentFiles(Engine& engine);
