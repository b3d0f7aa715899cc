#pragma once
// The message pump of the long operations that run on the user-interface thread: it lets the
// windows handle what is waiting and tells the operation when the program is ending.

// Handles every waiting event. False once the program has been asked to quit (the request stays
// noted, so every later pump says so too).
bool PumpPendingMessages();
// Notes a quit request as the pump would see it (the window road's exit, a test).
void RequestQuit();
// Forgets a noted quit request (a test that goes on with the same application object).
void ClearQuitRequest();
