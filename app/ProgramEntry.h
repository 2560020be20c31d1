#pragma once

namespace tv::app {

// The start hook: does nothing.
int StartupRoutine();

// Builds the runtime, shows the main window and runs the message loop. Never returns.
[[noreturn]] void ProgramEntry(int argc, char** argv);

}  // namespace tv::app
