#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Role.h"
#include "TransferParams.h"

namespace tv::jet4 {
class DatabaseComponent;
}

namespace tv {

using Bytes = std::vector<std::uint8_t>;
using PropertyValue = std::variant<bool, int, std::string>;

// Names the window itself where an operation takes a control.
inline constexpr std::string_view kWindowItself{};

// Message box styles.
inline constexpr int kMessagePlain = 0;
inline constexpr int kMessageExclamation = 48;

// The one interface through which handlers reach windows, controls, files, the network and threads.
// Windows and controls are named by their definition names; a name that is not open reads as nothing
// and writes do nothing, so a handler that resumes after its window was closed stays harmless.
class Runtime {
 public:
  virtual ~Runtime() = default;

  // Windows.
  virtual void LoadWindow(std::string_view window) = 0;  // modal: returns when the window has closed
  virtual void CloseWindow(std::string_view window) = 0;
  virtual PropertyValue ReadProperty(std::string_view window, std::string_view control, Role role) = 0;
  virtual void WriteProperty(std::string_view window, std::string_view control, Role role,
                             const PropertyValue& value) = 0;
  virtual void InvokeMethod(std::string_view window, std::string_view control, std::string_view method) = 0;
  virtual void ShowMessage(std::string_view text, int style, std::optional<std::string_view> title) = 0;
  virtual void PopupMenu(std::string_view window, std::string_view menu) = 0;

  // Program lifetime.
  virtual void RegisterExitRoutine(std::function<void()> routine) = 0;
  virtual void RunMessageLoop() = 0;
  [[noreturn]] virtual void EndProgram(int code) = 0;
  virtual void Delay(int milliseconds) = 0;

  // Files.
  virtual std::string ProgramFolder() = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
  virtual void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  virtual std::int64_t FileSize(const std::string& path) = 0;

  // Tree box: one 0-based index space over all items, in the order they were added.
  virtual void ClearTree(std::string_view window, std::string_view control) = 0;
  virtual void AddTreeItem(std::string_view window, std::string_view control, std::optional<int> parent,
                           const std::string& text) = 0;
  virtual int TreeItemCount(std::string_view window, std::string_view control) = 0;
  virtual std::string TreeItemText(std::string_view window, std::string_view control, int index) = 0;

  // The database component of a window.
  virtual jet4::DatabaseComponent& Database(std::string_view window, std::string_view control) = 0;

  // Sound output: the wave-out volume (left level in the low 16 bits, right in the high 16, each 0 to 65535)
  // and the system volume component of a window. Only the component's open reports failure.
  virtual void SetOutputVolume(std::uint32_t value) = 0;
  virtual bool OpenSystemVolume(std::string_view window, std::string_view control, int selector) = 0;
  virtual void SetSystemMute(std::string_view window, std::string_view control, bool on) = 0;
  virtual void SystemVolumeFollowUp(std::string_view window, std::string_view control, int value) = 0;

  // Network and threads.
  virtual std::optional<Bytes> HttpRead(const std::string& address) = 0;
  virtual void StartThread(std::function<void()> routine) = 0;
  virtual void PostToUi(std::function<void()> work) = 0;  // callable from any thread

  // Background file transfer. A start on a running handle cancels that transfer first; the callback of
  // params runs on the UI thread, in the order events were reported, and never after a release.
  virtual TransferHandle NewTransferHandle() = 0;  // an empty handle on which nothing has run
  virtual void StartTransfer(TransferHandle handle, const TransferParams& params) = 0;
  virtual std::int32_t TransferredBytes(TransferHandle handle) = 0;
  virtual void ReleaseTransfer(TransferHandle handle) = 0;  // in any state; the handle is gone after it

  // Convenience reads with the type each role carries.
  std::string ReadText(std::string_view window, std::string_view control, Role role);
  int ReadInt(std::string_view window, std::string_view control, Role role);
  bool ReadBool(std::string_view window, std::string_view control, Role role);
};

}  // namespace tv
