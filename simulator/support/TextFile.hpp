#pragma once

#include <fstream>
#include <string>

namespace pelsor {

/// A text file, created or truncated, that throws `std::runtime_error` when it can't be written.
class TextFile {
public:
    /// An empty directory is the working directory.
    TextFile(const std::string& directory, const std::string& name);

    template <class Value>
    TextFile& operator<<(const Value& value)
    {
        m_stream << value;
        return *this;
    }

    /// Writes out what was inserted so far, and throws if any of it was lost.
    void Flush();

private:
    std::string m_path;
    std::ofstream m_stream;
};

} // namespace pelsor
