#pragma once
// The browser page's window into the running game: JavaScript (a test
// driving the page, a developer at the console) reads what a script's
// `print` reads, `Module.ccall('lr_read', 'string', ['string'], ['var point'])`.
namespace app {

class Session;

// Makes the session readable from the page; does nothing outside a browser.
void exposeToPage(Session& session);

}  // namespace app
