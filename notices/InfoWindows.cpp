/*
 * Opens and closes the information windows by name through the runtime, and fills the notice
 * labels of two of them from text files on the site. The functions keep no state of their own: the
 * window name is all that links an open, a close and a fill.
 */
#include "InfoWindows.h"

#include <string_view>

#include "Runtime.h"
#include "WebText.h"

namespace tv::notices {
namespace {

constexpr std::string_view kAboutWindow = "AboutWindow";
constexpr std::string_view kVersionWindow = "VersionWindow";
constexpr std::string_view kSponsorWindow = "SponsorWindow";
constexpr std::string_view kWebPageWindow = "WebPageWindow";

}  // namespace

void OpenAboutWindow(Runtime& rt) { rt.LoadWindow(kAboutWindow); }
void OpenVersionWindow(Runtime& rt) { rt.LoadWindow(kVersionWindow); }
void OpenSponsorWindow(Runtime& rt) { rt.LoadWindow(kSponsorWindow); }
void OpenWebPageWindow(Runtime& rt) { rt.LoadWindow(kWebPageWindow); }

void CloseAboutWindow(Runtime& rt) { rt.CloseWindow(kAboutWindow); }
void CloseVersionWindow(Runtime& rt) { rt.CloseWindow(kVersionWindow); }
void CloseSponsorWindow(Runtime& rt) { rt.CloseWindow(kSponsorWindow); }
void CloseWebPageWindow(Runtime& rt) { rt.CloseWindow(kWebPageWindow); }

// Each call pairs one label with one text path. Label names repeat between windows, 透明标签2 here and
// in ShowVersionNotices, so the window name decides which label is meant.
void ShowAboutNotices(Runtime& rt) {
  player::ShowWebText(rt, kAboutWindow, "透明标签2", "/bhh.txt");  // version line
  player::ShowWebText(rt, kAboutWindow, "透明标签3", "/zhh.txt");  // maker line
  player::ShowWebText(rt, kAboutWindow, "透明标签4", "/thh.txt");  // rights line
}

void ShowVersionNotices(Runtime& rt) {
  player::ShowWebText(rt, kVersionWindow, "透明标签2", "/dq.txt");  // current version
  player::ShowWebText(rt, kVersionWindow, "透明标签3", "/xz.txt");  // latest version
}

}  // namespace tv::notices
