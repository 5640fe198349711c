#pragma once

#include "skiret/stream/fbstreambase.hpp"
#include "skiret/stream/ibinarystream.hpp"

namespace mardek {

/// Reads binary values from a file. It never throws: every failure is a state. Its position is that of `rdbuf()`.
class ifbstream : public fbstreambase, public ibinarystream {
public:
    /// The state becomes good, or badbit if the file cannot be opened. With a file already open it only sets failbit.
    void open(const char* path, openmode mode = in)
    {
        if (is_open())
            clear(failbit);
        else
            clear(m_buffer.open(path, mode | binary) ? goodbit : badbit);
    }
};

} // namespace mardek
