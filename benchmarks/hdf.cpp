// bench_hdf FILE COUNT: the best times to write COUNT doubles to an HDF5 file and to read them back, each from opening
// the file to closing it.

#include "benchmarks/Timing.hpp"
#include "hdf/IFile.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <numeric>

namespace {

using tarvo::hdf::IFile;

constexpr int repetitions = 15;

void Run(const std::string& path, std::size_t count)
{
    std::vector<double> written(count), read(count);
    std::iota(written.begin(), written.end(), 0.5);

    const double writeTime = BestOf(repetitions, [&] {
        // Emptying an existing file would be timed too, and some file systems then write through to the disk.
        std::filesystem::remove(path);
        return Seconds([&] { IFile::Open(path, "w")->GetRoot()->CreateArray("values", written); });
    });
    const double readTime = BestOf(repetitions, [&] {
        return Seconds([&] { IFile::Open(path, "r")->GetRoot()->GetArray("values")->Get(read); });
    });
    if (read != written)
        throw std::runtime_error("the values read differ from those written");
    std::cout << "write\t" << writeTime << "\nread\t" << readTime << '\n';
}

} // namespace

int main(int argc, char* argv[])
try {
    if (argc != 3)
        throw std::invalid_argument("usage: bench_hdf FILE COUNT");
    Run(argv[1], std::stoull(argv[2]));
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
