// The FTP client window's rules apart from its widgets: which name a server's file may take on
// the local disc, the prompts of the login questions, the transfer line of the trace, the local
// file commands and the trace file. QtCore only.
#pragma once

#include "ftpclient/ftp_types.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qvftp {

// The window's commands and what each needs before it does anything: a command whose guard
// fails does nothing.
enum class FtpCommand {
    Connect, Disconnect, ChangeDir, RemoteRefresh, RemoteMakeDir, RemoteRemoveDir, RemoteRename,
    RemoteDelete, Download, Upload, View, Exec, LocalRename, LocalDelete, LocalMakeDir,
    LocalRemoveDir, LocalRefresh, SaveLog, Exit,
};
struct WindowState {
    bool connected = false;
    bool busy = false;             // a remote command runs (the hourglass)
    bool remoteDirectory = false;  // a directory selected in the remote list
    bool remoteFile = false;       // a file selected in the remote list
    bool localFile = false;        // a file selected in the local list
    bool localDirectory = false;   // a directory selected in the local directory list
};
bool commandAllowed(FtpCommand command, const WindowState &state);

// Whether a name is a plain file name: not empty, not "." or "..", no "/" and no control
// characters. Only such names may become local file names.
bool isPlainFileName(const QString &name);

// The local file name a download of `remoteName` proposes: the plain name itself, cut to 79
// characters as the save dialog takes it; empty when the server's name is not plain (a name
// such as "../x" or one holding a line break must never choose where a file lands).
QString downloadFileName(const QString &remoteName);

// The caption of the input dialog that asks for a missing login value ("Hostname", "User ID",
// "Password", "Account") and its prompt ("Enter the hostname.").
QString needInfoCaption(TFtpInfoNeeded need);
QString needInfoPrompt(TFtpInfoNeeded need);

// The trace line of a finished transfer: "3000 bytes transferred in 1.500 seconds (2K per
// second)"; empty when the time is 0 ms (no rate can be given).
QString transferLine(int64_t bytes, int64_t milliseconds);

// The trace line of an engine error: its code and what failed, as the engine's error text
// gives it (the command as traced, so with its secrets masked, and the server's reply).
// "Error ftpFileNotFound: RETR a.txt: 550 No such file."
QString errorLine(FtpInfo code, const QString &detail);

// The byte counter's caption for a number of bytes.
QString byteCounterText(int64_t bytes);

// Local file commands. Each returns "" on success, else the error text to show; nothing is
// changed on failure.
//
// Renames `path` to its own directory plus the file-name part of `typed`; never replaces a file
// that exists. `*newPath` takes the new path on success.
QString renameLocalFile(const QString &path, const QString &typed, QString *newPath = nullptr);
QString deleteLocalFile(const QString &path);
// Creates `directory` + "/" + `typed`; `*created` takes the new directory's path.
QString makeLocalDirectory(const QString &directory, const QString &typed, QString *created = nullptr);
QString removeLocalDirectory(const QString &directory);
// The directory part of a directory's path (the root is its own parent).
QString parentDirectory(const QString &directory);

// Whether "Open" may hand a local file to the desktop: a regular file that is no program. A
// file with an execute bit, a launcher (".desktop"), a script with its "#!" line or a binary
// program is refused, so opening by association never runs downloaded code.
bool openableByAssociation(const QString &path);

// The trace as a text file: its lines with CR LF, replaced whole or not at all, as the user's
// own file (through a link to its target, never over a read-only file).
QString saveTraceFile(const QString &path, const QStringList &lines);

}  // namespace qvftp
