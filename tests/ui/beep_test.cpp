#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ui/beep.h"

namespace bexil::ui {
namespace {

// ALSA's file plugin stands in for a sound card: it keeps the samples of the last tone.
TEST(Beep, PlaysASineToneOfTheFrequencyAndLength)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath("tone.raw");
    QFile conf(dir.filePath("asound.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("pcm.!default { type file slave { pcm { type null } } file \"%1\" format \"raw\" }\n")
                   .arg(raw)
                   .toUtf8());
    conf.close();
    qputenv("ALSA_CONFIG_PATH", conf.fileName().toLocal8Bit());

    beep(1000, 100);
    QFile tone(raw);
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    const QByteArray bytes = tone.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype n = bytes.size() / 2;
    EXPECT_EQ(n, 4410);  // 100 ms at 44100 Hz, mono
    int crossings = 0;
    qint16 peak = 0;
    for (qsizetype i = 1; i < n; ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        peak = qMax(peak, samples[i]);
    }
    EXPECT_NEAR(crossings, 200, 3);  // two per cycle
    EXPECT_GT(peak, 5000);
}

}  // namespace
}  // namespace bexil::ui
