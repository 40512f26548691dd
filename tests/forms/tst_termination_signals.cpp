// SIGTERM and SIGHUP end the program with exit code 0 even when its loop
// does not answer: a probe (termination_probe.cpp) holds itself before its
// loop or inside it, and the test sends it the signal. The probe is built
// with a direct end after 100 ms, so that the rows do not wait out the
// program's seconds; the deadline is generous, and bench/termination_delay.py
// measures the program's delay itself.
#include <QtTest>

#include <QProcess>
#include <csignal>

namespace {

constexpr int kDeadlineMs = 30000;

}  // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT
private slots:
    void endsAHeldProgram_data();
    void endsAHeldProgram();
};

void TestTerminationSignals::endsAHeldProgram_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("number");
    for (const char *where : {"before", "inside"}) {
        QTest::addRow("SIGTERM, %s the loop", where) << where << SIGTERM;
        QTest::addRow("SIGHUP, %s the loop", where) << where << SIGHUP;
    }
}

void TestTerminationSignals::endsAHeldProgram()
{
    QFETCH(QString, where);
    QFETCH(int, number);
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(TERMINATION_PROBE), {where});
    // Ended whatever the checks found, so that no probe outlives the test.
    const auto end = qScopeGuard([&probe] {
        if (probe.state() != QProcess::NotRunning) {
            probe.kill();
            probe.waitForFinished(kDeadlineMs);
        }
    });
    QVERIFY2(probe.waitForStarted(kDeadlineMs), qPrintable(probe.errorString()));
    QDeadlineTimer held(kDeadlineMs);
    while (!probe.canReadLine() && probe.waitForReadyRead(int(held.remainingTime()))) {
    }
    QCOMPARE(probe.readLine(), QByteArray("held\n"));

    QCOMPARE(::kill(pid_t(probe.processId()), number), 0);
    QVERIFY2(probe.waitForFinished(kDeadlineMs), "still running at the deadline");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_termination_signals.moc"
