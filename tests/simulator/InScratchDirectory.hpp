/*
 * Moves each test into a fresh temporary directory and back, so that relative file names stay
 * apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pelsor::testing {

/// Runs a test in an empty working directory of its own.
class InScratchDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so m_scratch names the real directory from here
        // on.
        ASSERT_NE(mkdtemp(m_scratch.data()), nullptr);
        std::filesystem::current_path(m_scratch);
    }

    void TearDown() override
    {
        // The working directory must change back before the scratch one is removed.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_scratch);
    }

    // A file that can't be opened yields no lines, just like an empty one.
    static std::vector<std::string> Lines(const std::string& path)
    {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::filesystem::path m_previous = std::filesystem::current_path();
    std::string m_scratch = ::testing::TempDir() + "simulatorXXXXXX";
};

} // namespace pelsor::testing
