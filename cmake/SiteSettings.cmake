# Site settings: chosen at build time, compiled into one generated header.
# The defaults point at the local demo site on loopback (tools/demo_site).
set(SiteAddress        "http://127.0.0.1:18480"           CACHE STRING "Base address of the main web site")
set(HomePageAddress    "http://localhost:18480/home.html" CACHE STRING "Page shown in the web-page window")
set(CatalogueMirror1   "http://127.0.0.1:18481"           CACHE STRING "Base address of catalogue mirror 1")
set(CatalogueMirror2   "http://127.0.0.1:18482"           CACHE STRING "Base address of catalogue mirror 2")
set(CatalogueMirror3   "http://127.0.0.1:18483"           CACHE STRING "Base address of catalogue mirror 3")
set(ForumAddress       "http://127.0.0.1:18480/bbs/"      CACHE STRING "Address of the forum")
set(SupportGroupNumber "12345678"                         CACHE STRING "Number of the support group")
set(ContactMailAddress1 "tavilo@example.com"              CACHE STRING "First contact mail address")
set(ContactMailAddress2 "support@example.org"             CACHE STRING "Second contact mail address")
set(SponsorAccount1    "sponsor@example.com"              CACHE STRING "First sponsor account")
set(SponsorAccount2    "10000001"                         CACHE STRING "Second sponsor account")
set(AnonymousPassword  "guest@example.com"                CACHE STRING "Default login password of the transfer (17 characters)")

string(LENGTH "${AnonymousPassword}" _pw_len)
if(NOT _pw_len EQUAL 17 OR NOT AnonymousPassword MATCHES "^[^@]+@[^@]+\\.[^@]+$")
  message(FATAL_ERROR "AnonymousPassword must be 17 characters in e-mail form, got '${AnonymousPassword}'")
endif()

set(TAVILO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/site_settings.h.in" "${TAVILO_GENERATED_DIR}/site_settings.h" @ONLY)
add_library(tavilo_settings INTERFACE)
target_include_directories(tavilo_settings INTERFACE "${TAVILO_GENERATED_DIR}")
