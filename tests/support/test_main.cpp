// The tests' main: the game's components are registered once, before any test (or test
// listing) runs.
#include <gtest/gtest.h>

#include <cstdio>

#include "game_components.hpp"
#include "platform/registry.hpp"

int main(int argc, char** argv) {
    try {
        vexa::registerGameComponents(vexa::Registry::global());
    } catch (const vexa::RegistrationError& e) {
        std::fprintf(stderr, "vexa_tests: %s\n", e.what());
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
