/*
 * Registers the handlers that answer for the demo web site and for a catalogue mirror. Each
 * handler keeps its own copy of the root path, because it runs long after the registering function
 * has returned. Files are read when a request arrives, so an edited file shows up on the next
 * request and one that cannot be opened gives a 404.
 */
#include "tools/demo_site/site_routes.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/text/gbk.h"

namespace tv::demo_site {
namespace {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, which the database file depends on. An empty
  // file gives an empty string, not nullopt, and so is served as an empty page.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sources are UTF-8; the program reads every web text as GBK.
void ServeAsGbk(httplib::Response& res, const std::filesystem::path& path, const char* type) {
  if (const auto text = ReadWholeFile(path)) {
    res.set_content(text::EncodeGbk(*text), type);
  } else {
    res.status = 404;
  }
}

void ServeAsIs(httplib::Response& res, const std::filesystem::path& path, const char* type) {
  if (auto bytes = ReadWholeFile(path)) {
    res.set_content(std::move(*bytes), type);
  } else {
    res.status = 404;
  }
}

bool IsDigits(const std::string& text) {
  // The id becomes part of a file name, so nothing but one to nine digits may pass. It stays text:
  // "007" looks for id007.htm, not id7.htm.
  return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void AddSiteRoutes(httplib::Server& server, const std::filesystem::path& root) {
  // The patterns admit plain names only, so no request reaches outside the root.
  server.Get(R"(/([A-Za-z0-9_]+)\.txt)", [root](const httplib::Request& req, httplib::Response& res) {
    // The capture holds the name without its extension: /notice.txt gives "notice", and the
    // extension is put back here.
    ServeAsGbk(res, root / (req.matches[1].str() + ".txt"), "text/plain; charset=GBK");
  });
  server.Get("/count/count.asp", [root](const httplib::Request& req, httplib::Response& res) {
    // A missing parameter comes back as an empty string, which IsDigits refuses, so it ends in a
    // 404 as well.
    const std::string id = req.get_param_value("id");
    if (!IsDigits(id)) {
      res.status = 404;
      return;
    }
    ServeAsGbk(res, root / "count" / ("id" + id + ".htm"), "text/html; charset=GBK");
  });
  server.Get(R"(/([A-Za-z0-9_]+\.html?))", [root](const httplib::Request& req, httplib::Response& res) {
    ServeAsIs(res, root / req.matches[1].str(), "text/html; charset=utf-8");
  });
  server.Get("/", [root](const httplib::Request&, httplib::Response& res) {
    ServeAsIs(res, root / "home.html", "text/html; charset=utf-8");
  });
  server.Get("/bbs/", [root](const httplib::Request&, httplib::Response& res) {
    ServeAsIs(res, root / "bbs" / "index.html", "text/html; charset=utf-8");
  });
  // These types apply to files served from the mount point; the handlers above name their own
  // type. httplib mounts only an existing directory, so the streams folder must be there when the
  // routes are added.
  server.set_file_extension_and_mimetype_mapping("ts", "video/mp2t");
  server.set_file_extension_and_mimetype_mapping("mp4", "video/mp4");
  server.set_file_extension_and_mimetype_mapping("mp3", "audio/mpeg");
  server.set_mount_point("/streams", (root / "streams").string());
}

void AddMirrorRoutes(httplib::Server& server, const std::filesystem::path& root) {
  server.Get("/list.mdb", [root](const httplib::Request&, httplib::Response& res) {
    ServeAsIs(res, root / "list.mdb", "application/octet-stream");
  });
}

}  // namespace tv::demo_site
