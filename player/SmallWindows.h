#pragma once

namespace tv {
class Runtime;
}

// The open-address window and the exit confirmation.
namespace tv::player {

void OpenAddressWindow(Runtime& rt);
void PlayTypedAddress(Runtime& rt);
void CancelAddressWindow(Runtime& rt);
void CloseAddressWindow(Runtime& rt);
void AskExit(Runtime& rt);
void ExitProgram(Runtime& rt);
void CancelExitConfirmation(Runtime& rt);
void CloseExitConfirmation(Runtime& rt);

}  // namespace tv::player
