// SIGTERM, SIGINT and SIGHUP (a closed terminal, a logout) as a request to stop: the first one is
// noted for the engine, which ends as after a confirmed close; a second one ends the process at
// once. SIGXFSZ is ignored: a write past the file size limit fails (EFBIG) and is reported like
// any other failed write instead of killing the engine.
#pragma once

void InstallStopSignals();
// True once a stop signal has come.
bool StopSignalled();
