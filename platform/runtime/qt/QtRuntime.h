#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QPointer>

#include "HandlerTable.h"
#include "Runtime.h"
#include "WindowDefinition.h"

class QEventLoop;

namespace tv::audio {
class OutputVolume;
class SystemVolume;
}  // namespace tv::audio
namespace tv::net {
class FileTransfer;
}

namespace tv::qt {

class WindowHost;

// What the runtime reaches outside the window toolkit; filled in by the program's entry.
struct RuntimeServices {
  std::function<std::optional<Bytes>(const std::string&)> http_read;
  std::function<std::shared_ptr<jet4::DatabaseComponent>()> make_database;
  std::function<std::string(const std::string& picture)> picture_resource;  // Qt resource path of a picture
};

// The window runtime on Qt Widgets. Needs a QApplication; everything runs on its thread.
class QtRuntime final : public Runtime {
 public:
  QtRuntime(const HandlerRegistry& handlers, std::map<std::string, WindowDef, std::less<>> definitions,
            RuntimeServices services);
  ~QtRuntime() override;

  void LoadStartupWindow(std::string_view window);  // not modal; RunMessageLoop returns when it closes
  bool IsOpen(std::string_view window) const;
  WindowHost* Host(std::string_view window) const;  // for tests and screenshots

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
  std::string ProgramFolder() override;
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
  struct OpenWindow {
    QPointer<WindowHost> host;
    QEventLoop* loop = nullptr;  // the modal load waiting for this window, if any
  };
  WindowHost* Create(std::string_view window);  // builds it and runs its created handler
  void Fire(const std::string& handler);
  class Control* Find(std::string_view window, std::string_view control) const;
  class TreeBox* Tree(std::string_view window, std::string_view control) const;

  const HandlerRegistry& handlers_;
  std::map<std::string, WindowDef, std::less<>> definitions_;
  RuntimeServices services_;
  std::map<std::string, OpenWindow, std::less<>> open_;
  std::string startup_window_;
  std::vector<std::function<void()>> exit_routines_;
  bool exit_routines_ran_ = false;
  std::map<std::string, std::shared_ptr<jet4::DatabaseComponent>, std::less<>> databases_;
  std::vector<std::thread> threads_;  // joined only if the runtime is destroyed, which the program never does
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read and cleared on the UI thread only
  audio::SystemVolume* FindSystemVolume(std::string_view window, std::string_view control);
  std::shared_ptr<audio::OutputVolume> output_volume_;
  std::map<std::string, std::shared_ptr<audio::SystemVolume>, std::less<>> system_volumes_;
  std::map<TransferHandle, std::shared_ptr<net::FileTransfer>> transfers_;
  TransferHandle last_transfer_ = kNoTransfer;
};

}  // namespace tv::qt
