/*
 * Opens an output file and turns the failures that its stream merely records into exceptions.
 */
#include "simulator/support/TextFile.hpp"

#include "simulator/support/CodePage1252.hpp"

#include <filesystem>
#include <stdexcept>

namespace pelsor {

TextFile::TextFile(const std::string& directory, const std::string& name)
    : m_path((std::filesystem::path(directory) / name).string()), m_stream(m_path)
{
    if (!m_stream)
        throw std::runtime_error("Não foi possível criar o arquivo "_cp1252 + m_path);
}

void TextFile::Flush()
{
    // An insertion that failed earlier leaves the stream in a failed state, so it is reported here
    // too.
    if (!m_stream.flush())
        throw std::runtime_error("Não foi possível escrever no arquivo "_cp1252 + m_path);
}

} // namespace pelsor
