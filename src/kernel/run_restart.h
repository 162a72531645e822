// A reset that starts the run afresh from *start, through the run lifetime the application
// registered (the executor, the text and the selections request it; only the application
// knows every subsystem's part of a run).
#pragma once

struct Engine;

void RestartRun(Engine& engine);
