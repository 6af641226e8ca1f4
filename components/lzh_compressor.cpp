/*
 * Connects the codec to the event handlers a caller sets: one run wraps them in a stream, lets the
 * codec pull and push blocks through it, and closes on success and failure alike. The flag
 * finished_ marks the idle state; while it is false the buffer sizes stay fixed and a nested call
 * to start a run returns at once.
 */
#include "components/lzh_compressor.h"

#include <QString>
#include <algorithm>

namespace qs {
namespace {

quint16 clampBufSize(quint16 size)
{
    return std::clamp(size, TLZHCompressor::kMinBufSize, TLZHCompressor::kMaxBufSize);
}

// Routes the codec's block I/O to the component's event handlers.
class HandlerStream : public LzhStream {
public:
    explicit HandlerStream(TLZHCompressor &owner) : owner_(owner) {}

    std::size_t getBytes(std::uint8_t *data, std::size_t size) override
    {
        // Starting at 0 means a handler that leaves the count alone ends the input.
        quint16 got = 0;
        owner_.OnGetBytes(&owner_, data, static_cast<quint16>(size), got);
        // A count above the request is cut back: 20 reported for 16 asked gives 16.
        return std::min<std::size_t>(got, size);
    }
    void putBytes(const std::uint8_t *data, std::size_t size) override
    {
        const auto n = static_cast<quint16>(size);
        quint16 put = n;
        owner_.OnPutBytes(&owner_, const_cast<std::uint8_t *>(data), n, put);
        if (put < n)
            throw EInOutError(QStringLiteral("Only %1 of %2 bytes could be written.").arg(put).arg(n).toStdString());
    }

private:
    TLZHCompressor &owner_;
};

}  // namespace

TLZHCompressor::TLZHCompressor(QObject *owner) : QObject(owner) {}

TLZHCompressor::~TLZHCompressor() = default;

void TLZHCompressor::setReadBufSize(quint16 size)
{
    if (finished_)
        readBufSize_ = clampBufSize(size);
}

void TLZHCompressor::setWriteBufSize(quint16 size)
{
    if (finished_)
        writeBufSize_ = clampBufSize(size);
}

void TLZHCompressor::Compress()
{
    run(true);
}

void TLZHCompressor::Decompress()
{
    run(false);
}

void TLZHCompressor::run(bool compress)
{
    if (!finished_)
        return;
    finished_ = false;
    try {
        // Checked inside the try, so a missing handler also passes through finish().
        if (!OnGetBytes || !OnPutBytes)
            throw EInOutError("The compressor has no input or no output handler.");
        HandlerStream io(*this);
        if (compress)
            codec_.compress(io, readBufSize_, writeBufSize_);
        else
            codec_.decompress(io, readBufSize_, writeBufSize_);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

// The end of a run, however it ended. The notice runs without letting other events in first.
void TLZHCompressor::finish()
{
    // Set before the notice, so its handler may resize the buffers or start another run.
    finished_ = true;
    if (OnPressFinished)
        OnPressFinished(this);
}

}  // namespace qs
