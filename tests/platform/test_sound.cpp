// The embedded sounds and their playing: the WAV formats of the move sounds,
// samples really reaching an audio device (SDL's disk driver writes them to a
// file), a new sound replacing the one before, and silence without a device.
#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <SDL.h>

#include <cstring>

namespace {

// Checks the embedded WAVs themselves and then what playing them does. The helpers decode a WAV
// and convert it to the device format, which gives the exact bytes to look for in the raw file
// written by SDL's disk driver. That driver is chosen through environment variables, so a test
// sets them before its first sound, and CloseSound runs before and after every test. Playback goes
// on in the background, so the output file and the queue are polled with a time limit.
struct DecodedWav {
    SDL_AudioSpec Format{};
    QByteArray Samples;
};

// On success the caller owns a copy of the samples; on failure out.Samples is left as it was and
// SDL_GetError tells the reason.
bool Decode(const QByteArray& wav, DecodedWav& out)
{
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream itself, also when loading fails. The stream only
    // points into wav, which outlives the call.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), int(wav.size())), 1, &out.Format, &buffer, &length))
        return false;
    out.Samples = QByteArray(reinterpret_cast<const char*>(buffer), int(length));
    SDL_FreeWAV(buffer);
    return true;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The tags of the RIFF chunks after "WAVE", in file order.
QStringList ChunkTags(const QByteArray& wav)
{
    QStringList tags;
    // Skips "RIFF", the 4-byte size and "WAVE".
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        tags << QString::fromLatin1(wav.mid(at, 4));
        quint32 size = 0;
        std::memcpy(&size, wav.constData() + at + 4, 4);
        // A chunk is an 8-byte header and its data, padded to an even length: a size of 5 moves on
        // by 8 + 5 + 1 = 14 bytes.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return tags;
}

// What the device is fed for a WAV: its samples in the device format.
QByteArray InDeviceFormat(const DecodedWav& wav)
{
    SDL_AudioCVT cvt{};
    const int build = SDL_BuildAudioCVT(&cvt, wav.Format.format, wav.Format.channels, wav.Format.freq, AUDIO_S16SYS,
                                        platform::SoundDeviceChannels, platform::SoundDeviceRate);
    // SDL returns 0 when the formats already match and a negative number on error, which becomes
    // an empty array.
    if (build <= 0)
        return build == 0 ? wav.Samples : QByteArray();
    // SDL converts in place, so the buffer must hold the largest intermediate size, len times
    // len_mult; len_cvt then gives the length really used.
    QByteArray work(wav.Samples.size() * cvt.len_mult, '\0');
    std::memcpy(work.data(), wav.Samples.constData(), size_t(wav.Samples.size()));
    cvt.buf = reinterpret_cast<Uint8*>(work.data());
    cvt.len = int(wav.Samples.size());
    if (SDL_ConvertAudio(&cvt) != 0)
        return QByteArray();
    work.truncate(cvt.len_cvt);
    return work;
}

bool IsSilent(const QByteArray& s16)
{
    for (qsizetype i = 0; i + 1 < s16.size(); i += 2)
        if (s16[i] != 0 || s16[i + 1] != 0)
            return false;
    return true;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString RawFile;

    // Call this before the first sound of a test, because SDL reads the variables as it starts the
    // driver and opens the device. The test function's name in the path gives each test its own
    // output file.
    void UseDiskDriver()
    {
        RawFile = Dir.filePath(QStringLiteral("out-%1.raw").arg(QTest::currentTestFunction()));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", RawFile.toLocal8Bit());
        // Short waits keep the test fast; the file then grows by about 0.5 MB a second.
        qputenv("SDL_DISKAUDIODELAY", "2");
    }

private slots:
    // With the sound still open from an earlier test, a newly set driver would come too late to be
    // used.
    void init() { platform::CloseSound(); }
    void cleanup() { platform::CloseSound(); }

    void resourceFormats_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("sampleBytes");
        QTest::addColumn<QStringList>("chunks");
        // Both move sounds are 8-bit mono, so bytes equal samples: 2874 at 44100 Hz last about 65
        // ms, and 314 at 22050 Hz about 14 ms.
        QTest::newRow("10 swap") << ":/sounds/10.wav" << int(AUDIO_U8) << 44100 << 2874 << QStringList{"fmt ", "data"};
        QTest::newRow("11 click") << ":/sounds/11.wav" << int(AUDIO_U8) << 22050 << 314
                                  << QStringList{"fmt ", "data", "smpl"};
        // The chime's length is ours to choose: short, but more than a blip.
        QTest::newRow("end of game") << ":/sounds/SystemStart.wav" << int(AUDIO_S16LSB) << 22050 << -1
                                     << QStringList{"fmt ", "data"};
    }
    void resourceFormats()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(int, sampleBytes);
        QFETCH(QStringList, chunks);
        const QByteArray wav = ReadAll(path);
        QVERIFY2(!wav.isEmpty(), qPrintable(path));
        QCOMPARE(ChunkTags(wav), chunks);
        DecodedWav d;
        QVERIFY2(Decode(wav, d), SDL_GetError());
        QCOMPARE(int(d.Format.format), format);
        QCOMPARE(int(d.Format.channels), 1);
        QCOMPARE(d.Format.freq, rate);
        if (sampleBytes >= 0) {
            QCOMPARE(int(d.Samples.size()), sampleBytes);
        } else {
            // Two bytes a sample, one channel: at 22050 Hz the limits allow between 13230 and
            // 88200 bytes.
            const double seconds = d.Samples.size() / 2.0 / rate;
            QVERIFY(seconds > 0.3 && seconds < 2.0);
        }
    }

    void clickReachesTheDevice()
    {
        UseDiskDriver();
        DecodedWav click;
        QVERIFY(Decode(ReadAll(":/sounds/11.wav"), click));
        const QByteArray expected = InDeviceFormat(click);
        // 314 samples at 22050 Hz become about twice as many 16-bit samples.
        QVERIFY2(qAbs(expected.size() - 2 * 2 * 314) <= 16, QByteArray::number(expected.size()));
        // An idle device is fed zeros, so a silent pattern would be found in the output whether or
        // not the click was played.
        QVERIFY(!IsSilent(expected));

        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        QCOMPARE(QByteArray(SDL_GetCurrentAudioDriver()), QByteArray("disk"));
        // The whole click has to appear byte for byte and without a gap, so a sound cut off or
        // mixed with another does not pass.
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(RawFile).contains(expected), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(platform::QueuedSoundBytes(), std::size_t(0), 5000);

        // A second click plays the same samples again.
        const qsizetype first = ReadAll(RawFile).indexOf(expected);
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        // The search starts behind the first copy, so only a second one can match; while there is
        // none, indexOf gives -1, which is not greater than first.
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(RawFile).indexOf(expected, first + expected.size()) > first, 5000);
    }

    void newSoundReplacesTheOneBefore()
    {
        UseDiskDriver();
        DecodedWav click;
        QVERIFY(Decode(ReadAll(":/sounds/11.wav"), click));
        const std::size_t clickBytes = std::size_t(InDeviceFormat(click).size());

        QVERIFY(platform::PlayNamedSound("SystemStart"));  // long enough to be still queued
        // Without this the last check would prove nothing, as a short first sound could have
        // drained by itself.
        QVERIFY(platform::QueuedSoundBytes() > clickBytes);
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceSwap));
        QVERIFY(platform::PlayResourceSound(platform::SoundResourceClick));
        // At most, not exactly, because the device may have taken part of the click already. A
        // swap left in the queue would show too, being the longer of the two.
        QVERIFY(platform::QueuedSoundBytes() <= clickBytes);
    }

    void unknownSoundsPlayNothing()
    {
        UseDiskDriver();
        QVERIFY(!platform::PlayResourceSound(12));
        QVERIFY(!platform::PlayNamedSound("NoSuchAlias"));
        QVERIFY(!platform::PlayNamedSound(""));
        QVERIFY(!platform::PlayNamedSound(Dir.filePath("missing.wav")));
        // This also leaves a long sound queued, which the check at the end of the test relies on.
        QVERIFY(platform::PlayNamedSound("systemstart"));  // aliases are case-blind

        // A file that is no WAV is silence too, and does not stop the sound before.
        const QString junk = Dir.filePath("junk.wav");
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is given because the text holds zero bytes, at which a plain string write
        // would stop. The 16 bytes have a proper RIFF/WAVE start but no format or data chunk.
        f.write("RIFF\x04\0\0\0WAVEjunk", 16);
        f.close();
        QVERIFY(!platform::PlayNamedSound(junk));
        // The failed call must return before it clears the queue, or the chime would be gone.
        QVERIFY(platform::QueuedSoundBytes() > 0);
    }

    void wavFileByName()
    {
        UseDiskDriver();
        const QString copy = Dir.filePath("click.wav");
        QVERIFY(QFile::copy(":/sounds/11.wav", copy));
        DecodedWav click;
        QVERIFY(Decode(ReadAll(copy), click));
        QVERIFY(platform::PlayNamedSound(copy));
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(RawFile).contains(InDeviceFormat(click)), 5000);
    }

    void noDeviceIsSilentAndPrompt()
    {
        // SDL knows no driver of this name, so sound cannot be started and every play call has to
        // return false.
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 20; ++i) {
            QVERIFY(!platform::PlayResourceSound(platform::SoundResourceClick));
            QVERIFY(!platform::PlayResourceSound(platform::SoundResourceSwap));
            QVERIFY(!platform::PlayNamedSound("SystemStart"));
        }
        QCOMPARE(platform::QueuedSoundBytes(), std::size_t(0));
        // The loop makes 60 calls, which leaves about 33 ms for each: a missing device may not
        // hold up the caller, even when it is asked for again and again.
        QVERIFY2(timer.elapsed() < 2000, QByteArray::number(timer.elapsed()));
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
