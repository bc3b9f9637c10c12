#pragma once
// SIGTERM and SIGINT end the program at once with status 0, whatever it is doing: also while Xlib
// waits for a server that has stopped answering. The handler does only async-signal-safe work
// (_exit): the shared-memory segments are marked for removal as soon as they are made, and the
// server frees what the connection held. SIGPIPE is ignored, so that a server that goes away is a
// write error that Xlib reports instead of a death by signal.
void InstallStopSignals();
