#pragma once
// The social service's identifiers, configuration read at boot from
// data/services/social.ids (one "name value" a line, every name once).
#include <array>
#include <string>

#include "engine/data/document.h"

namespace eng {
class Runtime;
}

namespace game {

struct SocialIds {
    std::string boardShort;                 // the platform's short form, 18 characters
    std::string board;                      // reverse-domain form
    std::array<std::string, 6> missions;    // completing 5, 10, 15, 20, 25, 30 missions
    std::array<std::string, 4> coins;       // collecting 100, 500, 1000, 2000 coins
};

// Parses the file's text; false with the line and what is wrong.
bool parseSocialIds(const std::string& text, const std::string& file, SocialIds& out, eng::DataError& err);

// Registers the loader (before Runtime::boot()); a data folder without the
// file keeps empty identifiers.
void installSocialIds(eng::Runtime& rt);
const SocialIds& socialIds(const eng::Runtime& rt);

}  // namespace game
