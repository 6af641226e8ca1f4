// Codes and event types of the FTP engine.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace qvftp {

class TFtp;

// One enumeration for the engine's state, its info reports and its error codes.
enum FtpInfo {
    ftpAvailable = 0,
    ftpServerConnected,
    ftpServerDisconnected,
    ftpServerDown,
    ftpTraceIn,
    ftpTraceOut,
    ftpInvalidServer,
    ftpBusy,
    ftpAlreadyBusy,
    ftpNoWinsock,
    ftpNoServer,
    ftpSocketError,
    ftpReadError,
    ftpWriteError,
    ftpProtocolError,
    ftpAccessDenied,
    ftpFileOpen,
    ftpFileWrite,
    ftpFileRead,
    ftpBadURL,
    ftpFileNotFound,
    ftpDataTrace,
    ftpReady,
    ftpTransferDone,
    ftpDirectoryRefresh,
    ftpLoggedIn,
    ftpFileSize,
    ftpTimeOut,
    ftpPermissionDenied,
    ftpNone,
    ftpCancel,
};

const char *ftpInfoName(FtpInfo code);

enum TTransferType { BinaryTransfer = 0, AsciiTransfer = 1 };

enum TFtpInfoNeeded { needHostName = 0, needUserName = 1, needPassword = 2, needAccount = 3 };

// addinfo is the text as bytes: trace lines as they came or went, data chunks as received.
using TFtpInfoEvent = std::function<void(TFtp *sender, FtpInfo info, const QByteArray &addinfo)>;
using TFtpInfoNeededEvent = std::function<void(TFtp *sender, TFtpInfoNeeded need, QString &value)>;
using TNotifyEvent = std::function<void(TFtp *sender)>;

// The engine's own messages, posted to its hidden window.
constexpr int WM_FTP_AVAILABLE = 0x400 + 2;
constexpr int WM_FTP_ERROR = 0x400 + 3;
constexpr int WM_FTP_READY = 0x400 + 4;

}
