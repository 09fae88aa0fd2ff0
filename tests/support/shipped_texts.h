#pragma once
// The texts the game ships (data/texts), loaded once, for tests that read
// them without a running game.
#include <gtest/gtest.h>

#include "game/core/text_catalogue.h"

namespace testsupport {

inline const game::TextCatalogue& shippedTexts() {
    static const game::TextCatalogue texts = [] {
        game::TextCatalogue t;
        eng::DataError err;
        if (!t.load(LR_DATA_DIR "/texts", err)) ADD_FAILURE() << err.str();
        return t;
    }();
    return texts;
}

}  // namespace testsupport
