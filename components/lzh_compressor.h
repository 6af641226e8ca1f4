#pragma once
// TLZHCompressor: the non-visual compressor component. It does no I/O of its own: input comes
// from OnGetBytes and output goes to OnPutBytes in blocks of ReadBufSize and WriteBufSize
// bytes; the coding itself is the ".CMP" codec of lzh_codec.h.

#include "components/lzh_codec.h"

#include <QObject>
#include <functional>
#include <stdexcept>

namespace qs {

// An input or output handler that could not deliver or take its bytes.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Places up to NBytes bytes at DTA and sets Bytes_Got to the number placed (0: no more input).
using TGetBytesProc = std::function<void(QObject *Sender, void *DTA, quint16 NBytes, quint16 &Bytes_Got)>;
// Takes the first NBytes bytes of DTA; Bytes_Put comes in as NBytes and is left there when all
// were taken; a smaller value reports a short write.
using TPutBytesProc = std::function<void(QObject *Sender, void *DTA, quint16 NBytes, quint16 &Bytes_Put)>;
using TPressFinishedEvent = std::function<void(QObject *Sender)>;

class TLZHCompressor : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kMinBufSize = 16;
    static constexpr quint16 kMaxBufSize = 32768;

    explicit TLZHCompressor(QObject *owner = nullptr);
    ~TLZHCompressor() override;

    quint16 ReadBufSize() const { return readBufSize_; }
    void setReadBufSize(quint16 size);  // clamped to 16..32768; ignored while a run is active
    quint16 WriteBufSize() const { return writeBufSize_; }
    void setWriteBufSize(quint16 size);
    bool Finished() const { return finished_; }

    TGetBytesProc OnGetBytes;
    TPutBytesProc OnPutBytes;
    TPressFinishedEvent OnPressFinished;

    // Both do nothing while a run is active. Errors of the handlers, a short write, a damaged
    // stream (ECompress) and missing handlers reach the caller after the run is closed:
    // Finished is True again and OnPressFinished has been called.
    void Compress();
    void Decompress();

private:
    void run(bool compress);
    void finish();

    LzhCodec codec_;
    quint16 readBufSize_ = 1024;
    quint16 writeBufSize_ = 1024;
    bool finished_ = true;
};

}  // namespace qs
