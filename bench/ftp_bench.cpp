// FTP throughput over loopback: the engine and curl (active mode, --ftp-port 127.0.0.1) each
// move the same 256 MB file up to and down from one pyftpdlib server started here. The
// counters give both rates and engine_per_curl, the engine's speed as a share of curl's.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/ftpclient/ftp_test_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// One engine session for the whole run: the login is not part of what is measured.
struct EngineSession {
    TFtp ftp;
    FtpRunner runner{ftp};
    bool ok = false;

    EngineSession()
    {
        ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
        ftp.FtpPort = g_setup->server.port();
        ftp.UserName = kUser;
        ftp.UserPassword = kPassword;
        ok = runner.connect(10000).ok;
    }
    ~EngineSession()
    {
        if (ok)
            runner.run([](TFtp &f) { f.Quit(); }, 5000);
    }
    bool transfer(bool up, const QString &remote)
    {
        ftp.RemoteFile = remote;
        ftp.LocalFile = up ? g_setup->source : g_setup->local.filePath(QStringLiteral("engine-down.bin"));
        return runner.run([up](TFtp &f) { up ? f.Upload() : f.Download(); }).ok;
    }
};

bool curlTransfer(bool up, const QString &remote)
{
    QStringList args{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--netrc-file"), g_setup->netrc,
                     QStringLiteral("--ftp-port"), QStringLiteral("127.0.0.1")};
    if (up)
        args << QStringLiteral("-T") << g_setup->source << g_setup->url(remote);
    else
        args << QStringLiteral("-o") << g_setup->local.filePath(QStringLiteral("curl-down.bin")) << g_setup->url(remote);
    QProcess curl;
    curl.setProcessChannelMode(QProcess::ForwardedChannels);
    curl.start(QStringLiteral("curl"), args);
    return curl.waitForFinished(600000) && curl.exitStatus() == QProcess::NormalExit && curl.exitCode() == 0;
}

// Each iteration moves the file once with the engine and once with curl, taking turns at
// going first, so a change in the machine's load falls on both alike.
void transferPair(benchmark::State &state, bool up)
{
    if (!g_setup->error.isEmpty()) {
        state.SkipWithError(qPrintable(g_setup->error));
        return;
    }
    EngineSession engine;
    if (!engine.ok) {
        state.SkipWithError("login failed");
        return;
    }
    if (!up && !(engine.transfer(true, QStringLiteral("pair.bin")))) {
        state.SkipWithError("cannot put the file to fetch");
        return;
    }
    double engineSeconds = 0, curlSeconds = 0;
    int turn = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            bool engineNow = (turn + k) % 2 == 0;
            QElapsedTimer clock;
            clock.start();
            bool ok = engineNow ? engine.transfer(up, QStringLiteral("pair.bin")) : curlTransfer(up, QStringLiteral("pair.bin"));
            double seconds = clock.nsecsElapsed() / 1e9;
            if (!ok) {
                state.SkipWithError(engineNow ? "engine transfer failed" : "curl failed");
                return;
            }
            (engineNow ? engineSeconds : curlSeconds) += seconds;
        }
        ++turn;
    }
    const double megabytes = double(state.iterations()) * double(kSize) / 1e6;
    state.counters["engine_MBps"] = megabytes / engineSeconds;
    state.counters["curl_MBps"] = megabytes / curlSeconds;
    state.counters["engine_per_curl"] = curlSeconds / engineSeconds;
}

void BM_Upload(benchmark::State &state) { transferPair(state, true); }
void BM_Download(benchmark::State &state) { transferPair(state, false); }

BENCHMARK(BM_Upload)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Download)->Iterations(6)->UseRealTime()->Unit(benchmark::kMillisecond);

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
