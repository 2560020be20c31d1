#include "picture_resources.h"

#include <QFile>
#include <QString>

#include "picture_names.h"

namespace tv::pictures {
namespace {

bool IsEmbedded(std::string_view resource) {
  return QFile::exists(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
}

}  // namespace

std::vector<std::string_view> MissingPictures() {
  std::vector<std::string_view> missing;
  for (const auto& picture : kPictures) {
    if (!IsEmbedded(picture.resource)) missing.push_back(picture.resource);
  }
  for (const auto& icon : kIcons) {
    if (!IsEmbedded(icon.resource)) missing.push_back(icon.resource);
  }
  return missing;
}

}  // namespace tv::pictures
