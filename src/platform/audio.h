#pragma once
// Sounds and channels over our own mixer. A sound is decoded whole at load (Ogg Vorbis or
// RIFF WAVE PCM); music streams from its Ogg file. A channel plays one sound; the game may drop a channel and its sound plays on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pm::audio {

using Sound = int;    // 0 = no sound
using Channel = int;  // 0 = no channel

constexpr int sampleRate = 44100;

// The device backend mixes for the sound card; the null backend, for logic tests, opens no
// device, loads no file and records every sound it is asked to play.
enum class Backend { device, null };

// Opens the audio device; without one, falls back to SDL's dummy driver, and without that
// runs silently. Never fails. Backend::null closes the device instead.
void init(Backend backend = Backend::device);
void shutdown();
// True while the audio device is open, so its thread may be mixing at any moment.
bool deviceOpen();

// The most one sound may take decoded whole (two minutes of stereo, about 21 MB: far above any
// sound of the game), and the most all sounds decoded whole may take together. A small
// compressed file can decode to a hundred times its size; these keep that from filling memory.
constexpr size_t soundBytesLimit = size_t{sampleRate} * 4 * 120;
constexpr size_t allSoundsBytesLimit = size_t{64} << 20;

// Why a load gave no sound.
enum class Refusal {
  none,
  unreadable,  // missing, not a regular file, or not a sound we can decode
  tooLarge,    // it would take more than soundBytesLimit, or all sounds more than allSoundsBytesLimit
};

// 0 when refused (and the reason in *why when given); on the null backend every path gives a
// silent sound.
Sound loadSound(const std::string& path, bool loop, Refusal* why = nullptr);
// Music: an Ogg Vorbis file of one or two channels is decoded as it plays (resampled to
// sampleRate when it has another rate), a little ahead of what is heard, so a long track costs
// neither the wait nor the memory of decoding it whole. Each channel reads the file on its own.
// Other files load as loadSound does.
Sound streamSound(const std::string& path, bool loop, Refusal* why = nullptr);
void freeSound(Sound& s);
bool valid(Sound s);
// Length in sample frames.
int soundLength(Sound s);

// A fresh channel that plays nothing.
Channel newChannel();
// Puts the sound on a new channel, paused at its start.
Channel cueSound(Sound s);
void playChannel(Channel c);    // starts a cued channel (or resumes a paused one)
void pauseChannel(Channel c);
void resumeChannel(Channel c);  // does nothing for a stopped or finished channel
void stopChannel(Channel c);
void setChannelVolume(Channel c, float volume);  // negative counts as silence
void setChannelPan(Channel c, float pan);        // -1 left .. +1 right
// False for a paused, stopped, finished or empty channel.
bool channelPlaying(Channel c);
bool channelPaused(Channel c);
float channelVolume(Channel c);
float channelPan(Channel c);

// A sound that started playing on the null backend, with the volume and pan its channel has now.
struct Played {
  Sound sound;
  float volume;
  float pan;
};
// Every sound started on the null backend since the last reset, in order.
std::vector<Played> played();

// Mixes the next `frames` stereo frames into out (interleaved L R). The device callback calls
// it; tests call it directly.
void mix(int16_t* out, int frames);

}  // namespace pm::audio
