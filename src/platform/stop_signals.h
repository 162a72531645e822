// SIGTERM and SIGINT as a request to stop: the first one is noted for the engine, which ends
// as after a confirmed close; a second one ends the process at once.
#pragma once

void InstallStopSignals();
// True once a stop signal has come.
bool StopSignalled();
