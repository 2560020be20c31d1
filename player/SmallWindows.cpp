#include "SmallWindows.h"

#include "Names.h"
#include "Runtime.h"

namespace tv::player {
namespace {
constexpr std::string_view kAddressBox = "编辑框1";
}

void OpenAddressWindow(Runtime& rt) { rt.LoadWindow(kAddressWindow); }

// Opening what the user typed is the point: the address goes to the player exactly as typed.
void PlayTypedAddress(Runtime& rt) {
  const std::string address = rt.ReadText(kAddressWindow, kAddressBox, Role::Content);
  rt.WriteProperty(kMainWindow, kPlayer, Role::Url, address);
  rt.CloseWindow(kAddressWindow);
}

void CancelAddressWindow(Runtime& rt) { rt.CloseWindow(kAddressWindow); }
void CloseAddressWindow(Runtime& rt) { rt.CloseWindow(kAddressWindow); }

void AskExit(Runtime& rt) { rt.LoadWindow(kExitConfirmWindow); }
void ExitProgram(Runtime& rt) { rt.EndProgram(0); }
void CancelExitConfirmation(Runtime& rt) { rt.CloseWindow(kExitConfirmWindow); }
void CloseExitConfirmation(Runtime& rt) { rt.CloseWindow(kExitConfirmWindow); }

}  // namespace tv::player
