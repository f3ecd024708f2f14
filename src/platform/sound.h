// The game's sounds: the two move sounds embedded as WAV resources and the
// end-of-game sound, played asynchronously through SDL2's audio. Every
// failure (no audio device, a missing or damaged sound) is silence.
#pragma once

#include <QString>
#include <cstddef>

namespace platform {

// Sound resource numbers of the moves.
inline constexpr int SoundResourceSwap = 10;   // jigsaw swap
inline constexpr int SoundResourceClick = 11;  // slide, jigsaw select and deselect

// The one format the sounds are converted to and queued in (signed 16-bit
// native-endian, mono); SDL converts it further for the hardware if needed.
inline constexpr int SoundDeviceRate = 44100;
inline constexpr int SoundDeviceChannels = 1;

// Plays embedded sound resource `resource` (":/sounds/<resource>.wav"),
// stopping the sound before. True when the sound was handed to an audio
// device; false (and nothing happens) when there is no such resource or no
// device. Opens the audio device on first use.
bool PlayResourceSound(int resource);

// Plays a system sound alias ("SystemStart": the end-of-game chime) or a WAV
// file, stopping the sound before. Unknown names and unreadable files play
// nothing. Same return value as PlayResourceSound.
bool PlayNamedSound(const QString& name);

// Bytes still waiting to be played on the device (0 when none is open).
std::size_t QueuedSoundBytes();

// Closes the audio device and SDL's audio. Runs by itself at exit; the next
// play opens everything again (and reads SDL's environment afresh).
void CloseSound();

} // namespace platform
