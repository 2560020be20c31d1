#include "ProgramEntry.h"

#include <QApplication>
#include <QIcon>

#include <cfenv>
#include <clocale>
#include <cstdio>
#include <unistd.h>

#include "DatabaseComponent.h"
#include "DownloadState.h"
#include "Fonts.h"
#include "ProgramData.h"
#include "QtRuntime.h"
#include "platform/net/http_read.h"

namespace tv::app {
namespace {

void ResetFloatingPoint() {
  std::fesetenv(FE_DFL_ENV);  // the default environment: round to nearest, every exception masked
  std::feclearexcept(FE_ALL_EXCEPT);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addFile(QString(":/icons/tavilo-%1.png").arg(size));
  return icon;
}

}  // namespace

int StartupRoutine() { return 0; }

void PrepareDownloadState(Runtime& rt) {
  update::InitDownloadState(rt);
  rt.RegisterExitRoutine([&rt] { update::ReleaseDownloadState(rt); });
}

void PrepareEnvironment() {
  qputenv("QT_WIDGETS_RHI", "1");  // a native video surface beside web views would otherwise black out the window
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // Chromium refuses to sandbox as root
}

void PrepareApplication() {
  std::setlocale(LC_NUMERIC, "C");  // the media engine refuses other numeric locales
  QApplication::setApplicationDisplayName(QStringLiteral("Tavilo网络电视Ⅲ"));
  QApplication::setWindowIcon(ProgramIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  qt::InstallFontSubstitutions();
  // The skins were drawn for the Windows dialog font, 12-pixel 宋体; texts without a font of their own use it.
  QApplication::setFont(qt::MakeFont(FontDef{"宋体", 12, 400}));
  net::HttpGlobalInit();  // before any thread starts
}

std::unique_ptr<qt::QtRuntime> MakeProgramRuntime() {
  const HandlerRegistry& handlers = ProgramHandlers();
  std::map<std::string, WindowDef, std::less<>> windows;
  try {
    windows = LoadProgramWindows(handlers);
  } catch (const DefinitionError& error) {
    std::fprintf(stderr, "tavilo: %s\n", error.what());
    std::_Exit(70);
  }
  qt::RuntimeServices services;
  services.picture_resource = PictureResource;
  services.http_read = [](const std::string& address) { return net::HttpRead(address); };
  services.make_database = [] { return std::make_shared<jet4::DatabaseComponent>(); };
  return std::make_unique<qt::QtRuntime>(handlers, std::move(windows), std::move(services));
}

void ProgramEntry(int argc, char** argv) {
  ResetFloatingPoint();
  PrepareEnvironment();
  QApplication application(argc, argv);
  PrepareApplication();
  auto runtime = MakeProgramRuntime();
  PrepareDownloadState(*runtime);
  StartupRoutine();
  runtime->LoadStartupWindow("MainWindow");
  runtime->RunMessageLoop();
  runtime->EndProgram(0);
}

}  // namespace tv::app
