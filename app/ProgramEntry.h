#pragma once
#include <memory>

namespace tv {
class Runtime;
}
namespace tv::qt {
class QtRuntime;
}

namespace tv::app {

// The start hook: does nothing.
int StartupRoutine();

// Makes the download state and has it released when the program ends.
void PrepareDownloadState(Runtime& rt);

// Sets what the toolkit reads before and right after the application object is made; call around it.
void PrepareEnvironment();
void PrepareApplication();

// The runtime with every window, handler and platform service of the program. Exits on a faulty definition.
std::unique_ptr<qt::QtRuntime> MakeProgramRuntime();

// Builds the runtime, shows the main window and runs the message loop. Never returns.
[[noreturn]] void ProgramEntry(int argc, char** argv);

}  // namespace tv::app
