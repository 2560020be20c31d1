#pragma once

namespace tv {
class Runtime;
}

namespace tv::update {

void OnCatalogueUpdateWindowCreated(Runtime& rt);
void DownloadFromMirror1(Runtime& rt);
void DownloadFromMirror2(Runtime& rt);
void DownloadFromMirror3(Runtime& rt);
void CheckDownloadDone(Runtime& rt);
void AskExitFromUpdate(Runtime& rt);

}  // namespace tv::update
