#pragma once

#include "skiret/stream/binarystream.hpp"

#include <fstream>

namespace mardek {

/// A binary stream over a file buffer of its own, which closes the file when the stream goes.
class fbstreambase : public virtual binarystream {
public:
    bool is_open() const { return m_buffer.is_open(); }

    /// Sets failbit if that fails.
    void close()
    {
        if (!m_buffer.close())
            setstate(failbit);
    }

protected:
    fbstreambase() { init(&m_buffer); }

    std::filebuf m_buffer;
};

} // namespace mardek
