#include "platform/web_browser.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a browser page: a new tab, which cannot reach back into the game's.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
#else
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace plat {

bool isWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void DesktopBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        std::fprintf(stderr, "lanerider: not opening '%s': only http and https pages are opened\n", url.c_str());
        return;
    }
#ifdef __EMSCRIPTEN__
    openTab(url.c_str());
#else
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "lanerider: could not start xdg-open for %s\n", url.c_str());
        return;
    }
    // xdg-open returns at once; reap it so no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, 0);
#endif
}

}  // namespace plat
