// FTP throughput over loopback: the engine and curl (active mode, --ftp-port 127.0.0.1) each
// move the same 256 MB file up to and down from one pyftpdlib server started here.
// Compare the bytes_per_second of the Engine and Curl rows.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/ftpclient/ftp_test_server.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace qvftp;
using namespace qvftp::test;

namespace {

constexpr qint64 kSize = 256LL * 1024 * 1024;
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("pw%1").arg(QRandomGenerator::global()->generate());

struct Setup {
    QTemporaryDir root, local;
    FtpTestServer server;
    QString source, netrc, error;

    Setup()
    {
        source = local.filePath(QStringLiteral("source.bin"));
        QFile f(source);
        if (!f.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("cannot write ") + source;
            return;
        }
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator gen(42);
        for (qint64 done = 0; done < kSize; done += block.size()) {
            gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            f.write(block);
        }
        f.close();
        // curl reads the login from a netrc file, so the password is on no command line.
        netrc = local.filePath(QStringLiteral("netrc"));
        QFile n(netrc);
        n.open(QIODevice::WriteOnly);
        n.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        n.write(QStringLiteral("machine 127.0.0.1 login %1 password %2\n").arg(kUser, kPassword).toUtf8());
        n.close();
        error = server.start(root.path(), kUser, kPassword);
    }
    QString url(const QString &name) const
    {
        return QStringLiteral("ftp://127.0.0.1:%1/%2").arg(server.port()).arg(name);
    }
};

Setup *g_setup = nullptr;

void engineTransfer(benchmark::State &state, bool up)
{
    if (!g_setup->error.isEmpty()) {
        state.SkipWithError(qPrintable(g_setup->error));
        return;
    }
    TFtp ftp;
    ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
    ftp.FtpPort = g_setup->server.port();
    ftp.UserName = kUser;
    ftp.UserPassword = kPassword;
    FtpRunner runner(ftp);
    if (!runner.connect(10000).ok) {
        state.SkipWithError("login failed");
        return;
    }
    ftp.RemoteFile = QStringLiteral("engine.bin");
    for (auto _ : state) {
        ftp.LocalFile = up ? g_setup->source : g_setup->local.filePath(QStringLiteral("engine-down.bin"));
        FtpRunResult r = runner.run([up](TFtp &f) { up ? f.Upload() : f.Download(); });
        if (!r.ok) {
            state.SkipWithError(ftpInfoName(r.error));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kSize);
    runner.run([](TFtp &f) { f.Quit(); }, 5000);
}

void curlTransfer(benchmark::State &state, bool up)
{
    if (!g_setup->error.isEmpty()) {
        state.SkipWithError(qPrintable(g_setup->error));
        return;
    }
    for (auto _ : state) {
        QStringList args{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--netrc-file"), g_setup->netrc,
                         QStringLiteral("--ftp-port"), QStringLiteral("127.0.0.1")};
        if (up)
            args << QStringLiteral("-T") << g_setup->source << g_setup->url(QStringLiteral("curl.bin"));
        else
            args << QStringLiteral("-o") << g_setup->local.filePath(QStringLiteral("curl-down.bin"))
                 << g_setup->url(QStringLiteral("curl.bin"));
        QProcess curl;
        curl.setProcessChannelMode(QProcess::ForwardedChannels);
        curl.start(QStringLiteral("curl"), args);
        if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BM_EngineUpload(benchmark::State &state) { engineTransfer(state, true); }
void BM_CurlUpload(benchmark::State &state) { curlTransfer(state, true); }
void BM_EngineDownload(benchmark::State &state) { engineTransfer(state, false); }
void BM_CurlDownload(benchmark::State &state) { curlTransfer(state, false); }

// Uploads first: the downloads fetch what they put on the server.
BENCHMARK(BM_EngineUpload)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlUpload)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineDownload)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurlDownload)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Setup setup;
    g_setup = &setup;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_setup = nullptr;
    return 0;
}
