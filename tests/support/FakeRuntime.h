#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "HandlerTable.h"
#include "Runtime.h"
#include "WindowDefinition.h"

namespace tv::testing {

// Thrown by the fake's EndProgram, which cannot end the test process.
struct ProgramEnded {
  int code;
};

// A recording runtime with a virtual clock: windows are their definitions' state, every write is kept with
// its time, and a Delay costs nothing but runs the actions scheduled for the time it spans.
class FakeRuntime final : public Runtime {
 public:
  struct Write {
    int time;
    std::string window, control;
    Role role;
    PropertyValue value;
    bool operator==(const Write&) const = default;
  };
  struct ControlState {
    std::string text;
    bool visible = true, disabled = false, pressed = false, full_screen = false;
    int position = 0, interval = 0, current_item = -1;
    std::vector<std::pair<int, std::string>> tree;  // parent (-1 for a top item) and text, in order of adding
  };

  FakeRuntime(const HandlerRegistry& handlers, std::map<std::string, WindowDef, std::less<>> windows);

  // Scripting the user and the world.
  void WhenShown(const std::string& window, std::function<void(FakeRuntime&)> action);
  void At(int time, std::function<void(FakeRuntime&)> action);  // runs inside whichever Delay reaches it
  void Open(const std::string& window);                          // as shown, without its created handler
  void Click(const std::string& window, const std::string& control);
  void Fire(const std::string& window, const std::string& control, const std::string& event);
  void Choose(const std::string& window, const std::string& menu, const std::string& item);
  void PressEsc(const std::string& window) { CloseWindow(window); }
  void SelectTreeItem(const std::string& window, const std::string& control, int index);

  // What happened.
  int now() const { return now_; }
  const std::vector<Write>& writes() const { return writes_; }
  const std::vector<std::string>& calls() const { return calls_; }  // operations other than property writes
  bool IsOpen(std::string_view window) const { return open_.contains(window); }
  ControlState& State(std::string_view window, std::string_view control);
  std::map<std::string, ControlState, std::less<>> Snapshot(std::string_view window) const;

  std::function<std::optional<Bytes>(const std::string&)> http;  // answers HttpRead; none: every request fails
  std::function<std::shared_ptr<jet4::DatabaseComponent>()> make_database;
  bool system_volume_opens = true;  // what OpenSystemVolume answers
  std::string program_folder = "/nonexistent";
  std::vector<std::function<void()>> threads;  // started threads, run by the test when it likes
  std::vector<std::function<void()>> posted;   // work handed to the UI thread, run by RunPosted
  void RunPosted();
  struct StartedTransfer {
    TransferHandle handle;
    TransferParams params;  // as handed over; its callback is how a test reports events
  };
  std::vector<StartedTransfer> transfers;  // every StartTransfer, in order
  std::int32_t transferred_bytes = 0;      // answers TransferredBytes

  // Runtime.
  void LoadWindow(std::string_view window) override;
  void CloseWindow(std::string_view window) override;
  PropertyValue ReadProperty(std::string_view window, std::string_view control, Role role) override;
  void WriteProperty(std::string_view window, std::string_view control, Role role,
                     const PropertyValue& value) override;
  void InvokeMethod(std::string_view window, std::string_view control, std::string_view method) override;
  void ShowMessage(std::string_view text, int style, std::optional<std::string_view> title) override;
  void PopupMenu(std::string_view window, std::string_view menu) override;
  void RegisterExitRoutine(std::function<void()> routine) override;
  void RunMessageLoop() override;
  [[noreturn]] void EndProgram(int code) override;
  void Delay(int milliseconds) override;
  std::string ProgramFolder() override { return program_folder; }
  bool FileExists(const std::string& path) override;
  void RemoveFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  std::int64_t FileSize(const std::string& path) override;
  void ClearTree(std::string_view window, std::string_view control) override;
  void AddTreeItem(std::string_view window, std::string_view control, std::optional<int> parent,
                   const std::string& text) override;
  int TreeItemCount(std::string_view window, std::string_view control) override;
  std::string TreeItemText(std::string_view window, std::string_view control, int index) override;
  jet4::DatabaseComponent& Database(std::string_view window, std::string_view control) override;
  void SetOutputVolume(std::uint32_t value) override;
  bool OpenSystemVolume(std::string_view window, std::string_view control, int selector) override;
  void SetSystemMute(std::string_view window, std::string_view control, bool on) override;
  void SystemVolumeFollowUp(std::string_view window, std::string_view control, int value) override;
  std::optional<Bytes> HttpRead(const std::string& address) override;
  void StartThread(std::function<void()> routine) override;
  void PostToUi(std::function<void()> work) override;
  TransferHandle NewTransferHandle() override;
  void StartTransfer(TransferHandle handle, const TransferParams& params) override;
  std::int32_t TransferredBytes(TransferHandle handle) override;
  void ReleaseTransfer(TransferHandle handle) override;

 private:
  struct Window {
    const WindowDef* def;
    std::map<std::string, ControlState, std::less<>> controls;
    int height = 0;
    int state = 0;
  };
  void Run(const std::string& handler);
  Window* Find(std::string_view window);
  ControlState* FindControl(std::string_view window, std::string_view control);

  const HandlerRegistry& handlers_;
  std::map<std::string, WindowDef, std::less<>> definitions_;
  std::map<std::string, Window, std::less<>> open_;
  std::map<std::string, std::function<void(FakeRuntime&)>> when_shown_;
  std::multimap<int, std::function<void(FakeRuntime&)>> scheduled_;
  std::vector<Write> writes_;
  std::vector<std::string> calls_;
  std::vector<std::function<void()>> exit_routines_;
  bool exit_routines_ran_ = false;
  int now_ = 0;
  TransferHandle last_transfer_ = kNoTransfer;
  std::map<std::string, std::shared_ptr<jet4::DatabaseComponent>, std::less<>> databases_;
};

std::string ToString(const PropertyValue& value);

}  // namespace tv::testing
