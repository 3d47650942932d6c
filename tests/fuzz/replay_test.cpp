/*
 * Runs each registered fuzz target as an ordinary test, first on its own seeds and then on the
 * inputs kept in the folder named after it.
 */
#include "tests/fuzz/target.h"
#include "tests/support/host.h"

#include <iostream>

#include <gtest/gtest.h>

namespace zelto::fuzz {
namespace {

namespace fs = std::filesystem;

using Replay = testing::TestWithParam<const Target*>;

TEST_P(Replay, SurvivesItsSeedsAndWhatOnceFoundAFault)
{
    const Target& target = *GetParam();
    for (const std::string& seed : target.seeds())
        target.attempt(Input(seed));

    // With an error code the iterator does not throw: a target without a kept folder simply has no
    // files to go through.
    std::error_code noneKept;
    for (const auto& kept : fs::directory_iterator(fs::path(ZELTO_REGRESSIONS_DIR) / target.name, noneKept)) {
        std::cout << kept.path() << std::endl; // a fault ends the process
        target.attempt(Input(test::ReadHostFile(kept)));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(Targets()),
                         [](const auto& tried) { return tried.param->name; });

} // namespace
} // namespace zelto::fuzz
