#pragma once
// Opens a web page in the player's browser (the options page's privacy and
// contact links). The desktop build hands the address to xdg-open; tests and
// headless runs record it instead.
#include <string>
#include <vector>

namespace plat {

class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual void open(const std::string& url) = 0;
};

// Starts xdg-open with the address as its only argument (no shell involved),
// or in a browser page opens it in a new tab; only http and https addresses
// are passed on.
class DesktopBrowser : public WebBrowser {
public:
    void open(const std::string& url) override;
};

class RecordingBrowser : public WebBrowser {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

bool isWebAddress(const std::string& url);

}  // namespace plat
