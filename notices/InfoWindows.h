#pragma once

namespace tv {
class Runtime;
}

// The about, version-check, sponsor and web-page windows: each modal, each closed by its cross or Esc.
namespace tv::notices {

void OpenAboutWindow(Runtime& rt);
void OpenVersionWindow(Runtime& rt);
void OpenSponsorWindow(Runtime& rt);
void OpenWebPageWindow(Runtime& rt);
void CloseAboutWindow(Runtime& rt);
void CloseVersionWindow(Runtime& rt);
void CloseSponsorWindow(Runtime& rt);
void CloseWebPageWindow(Runtime& rt);

// Created handlers: the site's texts replace the design texts, prefixes included.
void ShowAboutNotices(Runtime& rt);
void ShowVersionNotices(Runtime& rt);

}  // namespace tv::notices
