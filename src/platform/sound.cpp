// Sound playing on SDL2's audio: one device opened lazily in a fixed format,
// each WAV converted to it once and cached, a new sound replacing whatever is
// still queued. Nothing here ever reports an error; it only goes quiet, and
// nothing here ever starts a process.
#include "platform/sound.h"

#include "platform/session_bus.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

// Q_INIT_RESOURCE must be used outside any namespace; the resources live in a
// static library, whose unreferenced object files the linker would drop.
static void InitSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace platform {
namespace {

// Far beyond any short sound; a larger file is not read at all.
constexpr qint64 MaxWavBytes = 16 * 1024 * 1024;

enum class AudioStatus { Untried, Open, Failed };

struct AudioState {
    AudioStatus Status = AudioStatus::Untried;
    SDL_AudioDeviceID Device = 0;
    SDL_AudioSpec Format{};
    std::map<QString, std::vector<Uint8>> Converted;  // by resource or file path
};

AudioState& State()
{
    static AudioState state;
    return state;
}

// Opens SDL's audio and the default output device once. A failure is kept
// until CloseSound, so that a machine without sound never pays for retries.
bool EnsureDevice()
{
    AudioState& st = State();
    if (st.Status != AudioStatus::Untried)
        return st.Status == AudioStatus::Open;
    st.Status = AudioStatus::Failed;

    // SDL must not take over SIGINT and SIGTERM from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    PreventBusAutolaunch();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;

    SDL_AudioSpec want{};
    want.freq = SoundDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = SoundDeviceChannels;
    want.samples = 512;  // about 12 ms: a click must not lag the move
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts for the hardware, and the sounds are
    // converted to one format known in advance.
    st.Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (st.Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    st.Format = have;
    SDL_PauseAudioDevice(st.Device, 0);
    st.Status = AudioStatus::Open;

    static bool atExitRegistered = false;
    if (!atExitRegistered) {
        atExitRegistered = true;
        std::atexit([] { CloseSound(); });
    }
    return true;
}

// Decodes a complete RIFF WAVE image and converts it to the device format.
bool ConvertWav(const QByteArray& wav, const SDL_AudioSpec& device, std::vector<Uint8>& out)
{
    SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw)
        return false;
    SDL_AudioSpec source{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &source, &buffer, &length))
        return false;

    SDL_AudioCVT cvt{};
    const int build = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                        device.format, device.channels, device.freq);
    bool ok = build >= 0;
    if (ok && build == 0) {
        out.assign(buffer, buffer + length);
    } else if (ok) {
        std::vector<Uint8> work(std::size_t(length) * std::size_t(cvt.len_mult));
        std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = int(length);
        ok = SDL_ConvertAudio(&cvt) == 0;
        if (ok) {
            work.resize(std::size_t(cvt.len_cvt));
            out = std::move(work);
        }
    }
    SDL_FreeWAV(buffer);
    return ok;
}

// Plays the WAV at `path` (a resource or a file), replacing the sound before.
// Resources never change, so their converted samples are kept; a file is
// read afresh each time.
bool PlayWavAt(const QString& path)
{
    InitSoundResources();
    AudioState& st = State();
    const bool resource = path.startsWith(QLatin1Char(':'));
    std::vector<Uint8> fresh;
    const std::vector<Uint8>* pcm = nullptr;
    if (auto cached = st.Converted.find(path); cached != st.Converted.end() && st.Status == AudioStatus::Open) {
        pcm = &cached->second;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > MaxWavBytes)
            return false;
        const QByteArray wav = file.readAll();
        if (!EnsureDevice() || !ConvertWav(wav, st.Format, fresh))
            return false;
        pcm = resource ? &st.Converted.insert_or_assign(path, std::move(fresh)).first->second : &fresh;
    }
    SDL_ClearQueuedAudio(st.Device);
    if (pcm->empty())
        return true;
    return SDL_QueueAudio(st.Device, pcm->data(), Uint32(pcm->size())) == 0;
}

} // namespace

bool PlayResourceSound(int resource)
{
    return PlayWavAt(QStringLiteral(":/sounds/%1.wav").arg(resource));
}

bool PlayNamedSound(const QString& name)
{
    // The system sound aliases the program uses, all of our own making.
    static const char* const aliases[] = {"SystemStart"};
    for (const char* alias : aliases) {
        if (name.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return PlayWavAt(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(alias)));
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char(':')) || !QFileInfo(name).isFile())
        return false;
    return PlayWavAt(name);
}

std::size_t QueuedSoundBytes()
{
    const AudioState& st = State();
    return st.Status == AudioStatus::Open ? SDL_GetQueuedAudioSize(st.Device) : 0;
}

void CloseSound()
{
    AudioState& st = State();
    if (st.Status == AudioStatus::Open) {
        SDL_CloseAudioDevice(st.Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    st.Device = 0;
    st.Converted.clear();
    st.Status = AudioStatus::Untried;
}

} // namespace platform
