#include "families/audio/fluid.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace dg::audio {

namespace {

struct Event {
  size_t frame;
  int order;  // note-offs before note-ons at the same frame
  int channel, key, velocity;
};

std::vector<Event> events(const Score& score) {
  const double framesPerBeat = score.secondsPerBeat() * kRate;
  std::vector<Event> ev;
  for (const auto& n : score.notes) {
    auto on = static_cast<size_t>(std::lround(std::max(0.0, n.beat) * framesPerBeat));
    auto off = static_cast<size_t>(std::lround((n.beat + n.length) * framesPerBeat));
    ev.push_back({on, 1, n.channel, n.key, n.velocity});
    ev.push_back({std::max(off, on + 1), 0, n.channel, n.key, 0});
  }
  std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
  });
  return ev;
}

// Once per process, before any thread builds its own synthesiser: silence the library's log and
// let it fill its global tables (interpolation, conversion). That first set-up is not safe to run
// in two threads at once, and a thread that raced it would render slightly different samples.
void initLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);
  });
}

fluid_synth_t* makeSynth(fluid_settings_t* settings, const RoomSettings& room) {
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);  // load only the instruments we play
  fluid_settings_setint(settings, "synth.polyphony", 128);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setnum(settings, "synth.gain", 0.4);
  fluid_settings_setint(settings, "synth.reverb.active", 1);
  fluid_settings_setnum(settings, "synth.reverb.room-size", room.size);
  fluid_settings_setnum(settings, "synth.reverb.damp", room.damp);
  fluid_settings_setnum(settings, "synth.reverb.width", room.width);
  fluid_settings_setnum(settings, "synth.reverb.level", room.level);
  fluid_settings_setint(settings, "synth.chorus.active", 0);  // the reverb gives enough width
  return new_fluid_synth(settings);
}

}  // namespace

Sound renderLoop(const Score& score, const RoomSettings& room, double tailSeconds, double leadSeconds) {
  initLibrary();
  Sound out;
  out.channels = 2;
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = makeSynth(settings, room);
  int font = synth ? fluid_synth_sfload(synth, kSoundFont, 1) : FLUID_FAILED;
  if (font == FLUID_FAILED) {
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
  }
  for (const auto& p : score.parts) {
    fluid_synth_program_select(synth, p.channel, font, p.channel == gm::drumChannel ? 128 : 0, p.program);
    fluid_synth_cc(synth, p.channel, 7, p.volume);
    fluid_synth_cc(synth, p.channel, 10, p.pan);
    fluid_synth_cc(synth, p.channel, 91, p.reverb);
    if (p.release != 0) fluid_synth_set_gen(synth, p.channel, GEN_VOLENVRELEASE, static_cast<float>(p.release));
  }

  const size_t loop = static_cast<size_t>(std::lround(score.loopSeconds() * kRate));
  const size_t total = loop + static_cast<size_t>(tailSeconds * kRate);
  std::vector<float> buf(total * 2, 0.0f);
  size_t at = 0;
  auto renderTo = [&](size_t frame) {
    frame = std::min(frame, total);
    if (frame <= at) return;
    fluid_synth_write_float(synth, static_cast<int>(frame - at), buf.data(), static_cast<int>(2 * at), 2, buf.data(),
                            static_cast<int>(2 * at + 1), 2);
    at = frame;
  };
  for (const auto& e : events(score)) {
    renderTo(e.frame);
    if (e.velocity > 0)
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth, e.channel, e.key);
  }
  renderTo(total);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);

  // Fold everything past the loop's end back onto its start: the loop is now a circle.
  std::vector<float> circle(buf.begin(), buf.begin() + static_cast<long>(2 * loop));
  for (size_t i = 2 * loop; i < buf.size(); ++i) circle[(i - 2 * loop) % (2 * loop)] += buf[i];
  // Cut the circle a little before the first downbeat, where nothing starts, so the file's last
  // and first samples are neighbours in one continuous sound.
  const size_t lead = std::min(loop - 1, static_cast<size_t>(leadSeconds * kRate));
  out.data.resize(circle.size());
  for (size_t i = 0; i < 2 * loop; ++i) out.data[i] = circle[(i + 2 * (loop - lead)) % (2 * loop)];
  return out;
}

}  // namespace dg::audio
