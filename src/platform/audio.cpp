// Our own small mixer: each channel is a voice over a whole decoded sound. The SDL audio
// callback calls mix(); every other function runs on the game's thread. One mutex guards both.
#include "platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/globals.h"
#include "platform/audio_internal.h"
#include "platform/files.h"

namespace pm::audio {

namespace {

// Bytes of every sound decoded whole that is still held, by the sound table or by a voice. The
// audio thread may drop the last hold of a sound, so this is atomic.
std::atomic<size_t> decodedBytes{0};

struct SoundData {
  SoundData() = default;
  SoundData(const SoundData&) = delete;
  SoundData& operator=(const SoundData&) = delete;
  ~SoundData() { decodedBytes -= frames.size() * sizeof(int16_t); }
  void keep(std::vector<int16_t> decoded) {
    frames = std::move(decoded);
    decodedBytes += frames.size() * sizeof(int16_t);
  }

  std::vector<int16_t> frames;  // interleaved stereo at sampleRate, for a sound decoded whole
  bool loop = false;
  // A streamed sound: its file, its length, and the stream opened by streamSound, handed to the
  // first channel that plays it.
  std::string streamPath;
  int64_t streamLength = 0;
  mutable std::unique_ptr<detail::OggStream> spare;
};

enum class Voice { empty, paused, playing, stopped, finished };

struct ChannelData {
  // Shared, so freeing the sound or dropping the channel never cuts a voice short.
  std::shared_ptr<const SoundData> sound;
  std::shared_ptr<detail::OggStream> stream;  // the channel's own decoder of a streamed sound
  size_t pos = 0;  // next frame
  Voice state = Voice::empty;
  float volume = 1;
  float pan = 0;
  Sound id = 0;
  bool started = false;
};

std::mutex lock;
std::map<Sound, std::shared_ptr<const SoundData>> sounds;
std::map<Channel, ChannelData> channels;
Sound nextSound = 1;
Channel nextChannel = 1;
SDL_AudioDeviceID device = 0;
bool weInitialisedAudio = false;
bool nullBackend = false;
// Null backend: every channel started, in order, with its sound, volume and pan kept up to date.
std::vector<std::pair<Channel, Played>> record;

Played* recorded(Channel c) {
  for (auto it = record.rbegin(); it != record.rend(); ++it)
    if (it->first == c) return &it->second;
  return nullptr;
}

// The game takes a new channel for every effect and never gives one back. Channels that can
// never sound again are forgotten when too many pile up; a forgotten channel reads as stopped.
constexpr size_t channelsKept = 512;

void forgetSilentChannels() {
  if (channels.size() < channelsKept) return;
  for (auto it = channels.begin(); it != channels.end();) {
    if (it->second.state == Voice::stopped || it->second.state == Voice::finished)
      it = channels.erase(it);
    else
      ++it;
  }
}

ChannelData* find(Channel c) {
  auto it = channels.find(c);
  return it == channels.end() ? nullptr : &it->second;
}

// The null backend is a test's choice for itself: every fresh start decodes sounds again.
void resetAudio() {
  std::lock_guard<std::mutex> guard(lock);
  channels.clear();
  record.clear();
  nullBackend = false;
}
PM_REGISTER_RESET(resetAudio);

void callback(void*, Uint8* stream, int len) {
  mix(reinterpret_cast<int16_t*>(stream), len / 4);
}

bool openDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = callback;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if it must
  if (device == 0) return false;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void closeDevice() {
  if (device != 0) SDL_CloseAudioDevice(device);
  device = 0;
  if (weInitialisedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  weInitialisedAudio = false;
}

}  // namespace

void init(Backend backend) {
  nullBackend = backend == Backend::null;
  if (nullBackend) {
    closeDevice();
    return;
  }
  if (device != 0) return;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) weInitialisedAudio = true;
  }
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0 && openDevice()) return;
  // No usable device: the dummy driver consumes the mix at the right pace, silently.
  SDL_AudioQuit();
  if (SDL_AudioInit("dummy") == 0 && openDevice()) {
    weInitialisedAudio = true;
    return;
  }
  device = 0;  // silent: mix() is simply never called
}

void shutdown() {
  closeDevice();
  nullBackend = false;
  std::lock_guard<std::mutex> guard(lock);
  channels.clear();
  sounds.clear();
  record.clear();
}

bool deviceOpen() { return device != 0; }

namespace {

// What one more sound may take: its own limit, or what all sounds have left when that is less.
size_t roomForASound() {
  const size_t used = decodedBytes;
  return std::min(soundBytesLimit, used < allSoundsBytesLimit ? allSoundsBytesLimit - used : 0);
}

}  // namespace

Sound loadSound(const std::string& path, bool loop, Refusal* why) {
  if (why) *why = Refusal::none;
  auto data = std::make_shared<SoundData>();
  if (!nullBackend) {
    std::vector<int16_t> frames;
    const detail::Decoded decoded = detail::decodeSoundFile(files::resolve(path), roomForASound(), frames);
    if (decoded != detail::Decoded::ok) {
      if (why) *why = decoded == detail::Decoded::tooLarge ? Refusal::tooLarge : Refusal::unreadable;
      return 0;
    }
    data->keep(std::move(frames));
  }
  data->loop = loop;
  std::lock_guard<std::mutex> guard(lock);
  Sound s = nextSound++;
  sounds[s] = std::move(data);
  return s;
}

Sound streamSound(const std::string& path, bool loop, Refusal* why) {
  if (nullBackend) return loadSound(path, loop, why);
  std::unique_ptr<detail::OggStream> stream = detail::OggStream::open(files::resolve(path));
  if (!stream) return loadSound(path, loop, why);
  if (why) *why = Refusal::none;
  auto data = std::make_shared<SoundData>();
  data->streamPath = files::resolve(path);
  data->streamLength = stream->length();
  data->spare = std::move(stream);
  data->loop = loop;
  std::lock_guard<std::mutex> guard(lock);
  Sound s = nextSound++;
  sounds[s] = std::move(data);
  return s;
}

void freeSound(Sound& s) {
  std::lock_guard<std::mutex> guard(lock);
  sounds.erase(s);
  s = 0;
}

bool valid(Sound s) {
  std::lock_guard<std::mutex> guard(lock);
  return sounds.count(s) != 0;
}

int soundLength(Sound s) {
  std::lock_guard<std::mutex> guard(lock);
  auto it = sounds.find(s);
  if (it == sounds.end()) return 0;
  if (!it->second->streamPath.empty()) return static_cast<int>(it->second->streamLength);
  return static_cast<int>(it->second->frames.size() / 2);
}

Channel newChannel() {
  std::lock_guard<std::mutex> guard(lock);
  forgetSilentChannels();
  Channel c = nextChannel++;
  channels[c] = ChannelData{};
  return c;
}

Channel cueSound(Sound s) {
  std::shared_ptr<const SoundData> sound;
  std::shared_ptr<detail::OggStream> stream;
  {
    std::lock_guard<std::mutex> guard(lock);
    auto it = sounds.find(s);
    if (it == sounds.end()) return 0;
    sound = it->second;
    stream = std::move(sound->spare);
  }
  // Opening a file and reading its headers takes a while: the audio thread must not wait for it.
  if (!sound->streamPath.empty() && !stream) stream = detail::OggStream::open(sound->streamPath);
  std::lock_guard<std::mutex> guard(lock);
  forgetSilentChannels();
  Channel c = nextChannel++;
  ChannelData& ch = channels[c];
  ch.id = s;
  ch.state = Voice::paused;
  if (!sound->streamPath.empty() && !stream) {
    ch.state = Voice::finished;  // the file is gone
    return c;
  }
  ch.sound = std::move(sound);
  ch.stream = std::move(stream);
  return c;
}

void playChannel(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  if (!ch || ch->state != Voice::paused) return;
  ch->state = Voice::playing;
  if (nullBackend && !ch->started) record.push_back({c, {ch->id, ch->volume, ch->pan}});
  ch->started = true;
}

void pauseChannel(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  if (ch && ch->state == Voice::playing) ch->state = Voice::paused;
}

void resumeChannel(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  if (ch && ch->state == Voice::paused) ch->state = Voice::playing;
}

void stopChannel(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  if (ch && ch->state != Voice::empty) {
    ch->state = Voice::stopped;
    ch->sound.reset();
    ch->stream.reset();
  }
}

void setChannelVolume(Channel c, float volume) {
  std::lock_guard<std::mutex> guard(lock);
  if (ChannelData* ch = find(c)) ch->volume = volume;
  if (Played* p = recorded(c)) p->volume = volume;
}

void setChannelPan(Channel c, float pan) {
  std::lock_guard<std::mutex> guard(lock);
  if (ChannelData* ch = find(c)) ch->pan = pan;
  if (Played* p = recorded(c)) p->pan = pan;
}

bool channelPlaying(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  return ch && ch->state == Voice::playing;
}

bool channelPaused(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  return ch && ch->state == Voice::paused;
}

float channelVolume(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  return ch ? ch->volume : 0;
}

float channelPan(Channel c) {
  std::lock_guard<std::mutex> guard(lock);
  ChannelData* ch = find(c);
  return ch ? ch->pan : 0;
}

std::vector<Played> played() {
  std::lock_guard<std::mutex> guard(lock);
  std::vector<Played> list;
  for (const auto& r : record) list.push_back(r.second);
  return list;
}

namespace {

// Volume below 0 is silence; pan takes away from the far side only.
void gains(const ChannelData& ch, int& left, int& right) {
  float volume = std::clamp(ch.volume, 0.0f, 16.0f);
  float pan = std::clamp(ch.pan, -1.0f, 1.0f);
  left = static_cast<int>(volume * (pan > 0 ? 1 - pan : 1) * 4096);
  right = static_cast<int>(volume * (pan < 0 ? 1 + pan : 1) * 4096);
}

// Decodes the next frames of a streamed voice (round again when it loops) and adds them in.
void mixStream(ChannelData& ch, int32_t* acc, int frames) {
  thread_local std::vector<int16_t> chunk;
  chunk.resize(static_cast<size_t>(frames) * 2);
  int got = 0;
  bool rewound = false;
  while (got < frames) {
    const int n = ch.stream->read(chunk.data() + static_cast<size_t>(got) * 2, frames - got);
    got += n;
    if (n > 0) rewound = false;
    if (got == frames) break;
    if (n == 0 && (!ch.sound->loop || rewound)) break;
    if (n == 0) {
      if (!ch.stream->rewind()) break;  // the file cannot be read again: the track ends here
      rewound = true;
    }
  }
  int gainL = 0, gainR = 0;
  gains(ch, gainL, gainR);
  for (size_t i = 0; i < static_cast<size_t>(got); ++i) {
    acc[i * 2] += chunk[i * 2] * gainL / 4096;
    acc[i * 2 + 1] += chunk[i * 2 + 1] * gainR / 4096;
  }
  if (got < frames) {
    ch.state = Voice::finished;
    ch.sound.reset();
    ch.stream.reset();
  }
}

}  // namespace

void mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  thread_local std::vector<int32_t> acc;
  acc.assign(static_cast<size_t>(frames) * 2, 0);
  {
    std::lock_guard<std::mutex> guard(lock);
    for (auto& [id, ch] : channels) {
      if (ch.state != Voice::playing) continue;
      if (ch.stream) {
        mixStream(ch, acc.data(), frames);
        continue;
      }
      const std::vector<int16_t>& pcm = ch.sound->frames;
      size_t length = pcm.size() / 2;
      int gainL = 0, gainR = 0;
      gains(ch, gainL, gainR);
      for (size_t i = 0; i < static_cast<size_t>(frames); ++i) {
        if (ch.pos >= length) {
          if (!ch.sound->loop || length == 0) {
            ch.state = Voice::finished;
            ch.sound.reset();
            break;
          }
          ch.pos = 0;
        }
        acc[i * 2] += pcm[ch.pos * 2] * gainL / 4096;
        acc[i * 2 + 1] += pcm[ch.pos * 2 + 1] * gainR / 4096;
        ++ch.pos;
      }
      // A voice that reached its last frame ends now, not at the next call.
      if (ch.state == Voice::playing && !ch.sound->loop && ch.pos >= length) {
        ch.state = Voice::finished;
        ch.sound.reset();
      }
    }
  }
  for (size_t i = 0; i < acc.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

}  // namespace pm::audio
