#pragma once
#include <filesystem>

namespace httplib {
class Server;
}

namespace tv::demo_site {

// The web site: GBK notices (<root>/NAME.txt as /NAME.txt), counter pages
// (/count/count.asp?id=N from <root>/count/idN.htm), the HTML pages and /streams/.
void AddSiteRoutes(httplib::Server& server, const std::filesystem::path& root);

// A catalogue mirror: /list.mdb is <root>/list.mdb, read afresh for each request.
void AddMirrorRoutes(httplib::Server& server, const std::filesystem::path& root);

}  // namespace tv::demo_site
