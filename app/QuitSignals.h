#pragma once
// SIGINT and SIGTERM quit the game as closing its window does. The first asks the frame loop to stop once
// the current frame has ended (Application::quit), so onApplicationQuit and the destroy hooks run and the
// store saves and closes; a second ends the process at once with exit code 1, saving nothing more.

namespace app {

// For the rest of the process. Call at start, before the window backend: SDL then leaves them in place.
void installQuitSignals();
// A new engine clears quit requests: a signal that came before it is asked for again.
void requestQuitIfSignalled();

}  // namespace app
