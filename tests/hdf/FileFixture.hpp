#pragma once

#include "hdf/IFile.hpp"
#include "tests/Failures.hpp"
#include "tests/hdf/IdentifierWatch.hpp"

#include <unistd.h>

#include <filesystem>

#define EXPECT_ERROR(statement, text) EXPECT_FAILURE(std::runtime_error, statement, text)

/// A new file for each test, which must leave no identifier open.
class FileFixture : public testing::Test {
protected:
    void SetUp() override { Reopen("w"); }

    void TearDown() override
    {
        // Counted before the file is closed, because that would close what has leaked.
        root.reset();
        EXPECT_EQ(m_watch.CountOpen(), file->GetRoot() ? 2 : 0) << "only the file and its root may be open";
        file.reset();
        std::filesystem::remove(path);
    }

    void Reopen(const std::string& mode, int compression = 0)
    {
        if (file)
            file->Close();
        file = tarvo::hdf::IFile::Open(path, mode, compression);
        root = file->GetRoot();
    }

    const std::string path = testing::TempDir() + "tarvo" + std::to_string(getpid()) + ".h5";
    boost::shared_ptr<tarvo::hdf::IFile> file;
    boost::shared_ptr<tarvo::hdf::IGroup> root;

private:
    IdentifierWatch m_watch;
};

using Doubles = std::vector<double>;
using Strings = std::vector<std::string>;

template <class T = double>
std::vector<T> Read(const tarvo::hdf::IArray& array)
{
    std::vector<T> values;
    array.Get(values);
    return values;
}
