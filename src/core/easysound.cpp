#include "core/easysound.h"

#include <set>
#include <string>

#include "core/fader.h"
#include "platform/globals.h"
#include "platform/files.h"
#include "platform/os.h"

namespace pm {

const char* const soundfiles[soundcount + 1] = {
    "",
    "win.ogg",            "newbest.ogg",        "mark1.ogg",          "mark2.ogg",
    "turnup.ogg",         "turndown.ogg",       "bell1.ogg",          "shuffle.ogg",
    "hint.ogg",           "failure.ogg",        "gamebutt1.ogg",      "mo.ogg",
    "button1.ogg",        "bomb.ogg",           "failure.ogg",        "pucollect.ogg",
    "colorer.ogg",        "flash.ogg",          "match.ogg",          "puready.ogg",
    "enterping.ogg",      "pucollect2.ogg",     "contact2.ogg",       "timealarm.ogg",
    "explosion.ogg",      "putime.ogg",         "lose.ogg",           "bell1.ogg",
    "puhit.ogg",          "takepu.ogg",         "partflies2.ogg",     "shuffle.ogg",
    "laypart.ogg",        "glassbreak2.ogg",    "glassvibration.ogg", "glassbreak2.ogg",
    "glassprebreak1.ogg", "glassprebreak2.ogg", "glassprebreak3.ogg", "glassprebreak4.ogg",
    "glassprebreak5.ogg",
};

Arr<audio::Sound, 51> sound;
audio::Channel soundchannel = 0;
audio::Channel musicchannel = 0;
audio::Sound music = 0;
int musiklaut = 0;
int musiklautsoll = 0;
int soundlaut = 0;
int soundpossible = 0;

namespace {

// The files already said to be refused in this run: a track played again says nothing more.
std::set<std::string> refusedfiles;

// Drops every sound the table and the music hold, so a reset leaves nothing loaded.
void resetEasysound() {
  for (long i = 0; i < sound.size(); ++i) {
    if (audio::valid(sound[i])) audio::freeSound(sound[i]);
    sound[i] = 0;
  }
  if (musicchannel) audio::stopChannel(musicchannel);
  if (audio::valid(music)) audio::freeSound(music);
  music = 0;
  soundchannel = 0;
  musicchannel = 0;
  musiklaut = 0;
  musiklautsoll = 0;
  soundlaut = 0;
  soundpossible = 0;
  refusedfiles.clear();
}
PM_REGISTER_RESET(resetEasysound);

// A sound that would decode to more than a sound may take is left out, as a missing one is: the
// game goes on without it. Said once per file, so a player who put it there learns why it is silent.
audio::Sound silentWhenTooLarge(audio::Sound s, audio::Refusal why, const std::string& path) {
  if (why == audio::Refusal::tooLarge && refusedfiles.insert(path).second)
    os::sayOnStderr("the sound file \"" + path + "\" is too long for a sound of the game; it stays silent.");
  return s;
}

}  // namespace

audio::Sound ownloadsound(const std::string& s, int flags) {
  const std::string path = "dataEN/sound/" + s;
  audio::Refusal why = audio::Refusal::none;
  const audio::Sound loaded = audio::loadSound(files::resolve(path), flags == 1, &why);
  return silentWhenTooLarge(loaded, why, path);
}

int initsound() {
  soundpossible = 1;
  audio::Sound probe = ownloadsound("button1.ogg", 1);
  if (!audio::valid(probe)) soundpossible = 0;
  audio::freeSound(probe);

  if (soundpossible == 1) {
    for (int id = 1; id <= soundcount; ++id) {
      if (audio::valid(sound[id])) audio::freeSound(sound[id]);
      sound[id] = ownloadsound(soundfiles[id], 0);
    }
  }
  musicchannel = audio::newChannel();
  soundchannel = audio::newChannel();
  return 0;
}

int PlayS(int t, int x) {
  if (soundlaut <= 10) return 0;
  if (t < 1 || t > soundcount || !audio::valid(sound[t])) return 0;
  soundchannel = audio::cueSound(sound[t]);
  audio::playChannel(soundchannel);
  audio::setChannelVolume(soundchannel, static_cast<float>(soundlaut) / 280.0f);
  audio::setChannelPan(soundchannel, static_cast<float>(x - 512) * 0.0017f * 0.5f);
  return 0;
}

int stopmusic() {
  audio::stopChannel(musicchannel);
  return 0;
}

int playmusic(const std::string& t) {
  stopmusic();
  musiklaut = 0;
  // The track is read again at every call; the stopped one is released first.
  if (audio::valid(music)) audio::freeSound(music);
  const std::string path = "dataEN/music/" + t;
  audio::Refusal why = audio::Refusal::none;
  const audio::Sound track = audio::streamSound(files::resolve(path), true, &why);
  music = silentWhenTooLarge(track, why, path);
  musicchannel = audio::cueSound(music);
  audio::setChannelVolume(musicchannel, static_cast<float>(musiklaut) / 280.0f);
  audio::playChannel(musicchannel);
  return 0;
}

int sounds() {
  if (show == -2) return 0;
  if (musiklaut < musiklautsoll) musiklaut += 5;
  if (musiklaut > musiklautsoll) musiklaut -= 5;
  if (musiklautsoll < 10) musiklaut = 0;
  audio::setChannelVolume(musicchannel, static_cast<float>(musiklaut) / 280.0f *
                                            static_cast<float>(fadecolor) / 256.0f);
  if (pause == -1 && !audio::channelPlaying(musicchannel)) audio::resumeChannel(musicchannel);
  return 0;
}

}  // namespace pm
