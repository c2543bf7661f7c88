// Makes the game's sound pack: every sound of the table, as an MP3 under
// its exact name. Voices are spoken by festival and lifted by sox, music is
// written as ABC, turned into MIDI by abc2midi and played by fluidsynth,
// effects come from our synthesiser; each is then trimmed, looped, brought
// to its class's loudness and encoded by lame. The same table gives the
// same bytes on every run.
//
//   make_sounds --table tools/sound/sounds.json --out assets/sounds [--jobs N] [NAME...]
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tools/sound/audio_buffer.h"
#include "tools/sound/loudness.h"
#include "tools/sound/mastering.h"
#include "tools/sound/sound_table.h"
#include "tools/sound/synth.h"

namespace fs = std::filesystem;
using nlohmann::json;
using sound::AudioBuffer;
using sound::Kind;
using sound::SoundEntry;
using sound::SoundTable;

namespace {

// Carries a message for the user. Thrown while a sound is being made, it fails that sound alone;
// thrown in main's preparation, it ends the run.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell command, its output kept in `log`; throws with the log's
// tail when it fails.
void run(const std::string& command, const fs::path& log) {
  // The error stream is redirected after the output, so both land in the log.
  if (std::system((command + " >" + quote(log.string()) + " 2>&1").c_str()) == 0) return;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  throw Failure("failed: " + command + "\n" + text.str());
}

AudioBuffer read(const fs::path& file) {
  std::string error;
  auto audio = sound::readWav(file, &error);
  // Turns the reader's empty result into an exception, so the steps that follow can take a buffer
  // for granted.
  if (!audio) throw Failure(error);
  return *audio;
}

// The seconds one bar of an ABC tune lasts, from its M: and Q:1/4= lines.
double barSeconds(const fs::path& abc) {
  std::ifstream in(abc);
  if (!in) throw Failure(abc.string() + ": cannot be read");
  double quartersPerBar = 0, bpm = 0;
  for (std::string line; std::getline(in, line);) {
    int num = 0, den = 0, beat = 0;
    // The bar is counted in quarter notes: both 3/4 and 6/8 give 3. If a tune has several such
    // lines, the last one counts.
    if (std::sscanf(line.c_str(), "M:%d/%d", &num, &den) == 2 && den > 0)
      quartersPerBar = 4.0 * num / den;
    if (std::sscanf(line.c_str(), "Q:1/4=%d", &beat) == 1) bpm = beat;
  }
  if (quartersPerBar <= 0 || bpm <= 0) throw Failure(abc.string() + ": no M:a/b or Q:1/4=N line");
  // With 3 quarters to the bar at 90 beats a minute, a bar lasts 3 * 60 / 90 = 2 seconds.
  return quartersPerBar * 60.0 / bpm;
}

// One object serves all worker threads at once. This works because its members do not change after
// construction and each call of make writes its intermediate files to a directory of its own. The
// table is held by reference and must outlive the object.
class PackMaker {
 public:
  PackMaker(const SoundTable& table, fs::path out, fs::path work)
      : table_(table), settings_(table.settings()), out_(std::move(out)), work_(std::move(work)) {}

  // Makes one sound; a line of the report, with the figures of the MP3 as
  // a decoder gives it back.
  std::string make(const SoundEntry& entry, std::size_t index) {
    // The steps use fixed file names such as final.wav, so the index in the path is what keeps
    // parallel jobs from overwriting each other's files.
    const fs::path dir = work_ / std::to_string(index);
    fs::create_directories(dir);
    const AudioBuffer source = this->source(entry, dir);
    // The encoder trims the highest frequencies and lets peaks overshoot a
    // little: each further pass aims off by what the one before missed.
    const double target = table_.target(entry), ceiling = table_.ceilingDb(entry);
    double aim = target, limit = ceiling;
    AudioBuffer decoded;
    // At most four encodings are made, and the last one is kept even if it still misses. Each pass
    // starts again from the untouched source, so limiting does not pile up.
    for (int pass = 0; pass < 4; ++pass) {
      AudioBuffer audio = source;
      sound::normalise(audio, aim, limit);
      decoded = encode(audio, dir);
      const double missed = target - sound::integratedLoudness(decoded);
      const double over = 20.0 * std::log10(decoded.peak()) - ceiling;
      // Leaving before the corrections keeps the result that was just measured. The loudness may
      // miss either way by less than 0.1, but only a peak above the ceiling counts as a miss.
      if (std::fabs(missed) < 0.1 && over < 0.1) break;
      // The error is added to the aim, not to the target: with a target of -16 and a decoded
      // -16.3, the next pass aims at -15.7. A peak 0.5 dB too high lowers the limit by 0.5 in the
      // same way.
      aim += missed;
      limit -= std::max(0.0, over);
    }
    // The file copied is the one the last pass decoded, so the figures reported below belong to
    // it.
    fs::copy_file(dir / "final.mp3", out_ / entry.name, fs::copy_options::overwrite_existing);
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    line << entry.name << "\t" << SoundTable::levelClass(entry) << "\t" << decoded.seconds()
         << " s\t" << sound::integratedLoudness(decoded) << " LUFS\tpeak "
         << 20.0 * std::log10(decoded.peak()) << " dBFS\t" << fs::file_size(out_ / entry.name)
         << " bytes";
    // A rough seam is only marked in the report; it does not make the sound fail.
    if (entry.loop) {
      const sound::Seam seam = sound::seamOf(decoded);
      line.precision(3);
      line << "\tseam: jump " << seam.jump << " (usual step " << seam.usualStep << "), level step "
           << seam.levelStepDb << " dB (usual " << seam.usualLevelStepDb << " dB)"
           << (seam.smooth() ? "" : " NOT SMOOTH");
    }
    return line.str();
  }

 private:
  // Encodes `audio` as dir/final.mp3 and decodes that back, as the game hears it.
  AudioBuffer encode(const AudioBuffer& audio, const fs::path& dir) {
    const fs::path wav = dir / "final.wav", mp3 = dir / "final.mp3", back = dir / "decoded.wav";
    if (!sound::writeWav(wav, audio)) throw Failure(wav.string() + ": cannot be written");
    // The json value call returns a temporary, which binding it to a const reference keeps alive
    // to the end of the function.
    const json& mp3Settings = settings_.value("mp3", json::object());
    const int kbps = audio.channels == 2 ? mp3Settings.value("stereo_kbps", 96)
                                         : mp3Settings.value("mono_kbps", 56);
    // The rate is forced because lame may choose a lower one at small bit rates, and readWav
    // refuses anything but 44100 Hz.
    run("lame --quiet --noreplaygain --resample 44.1 -b " + std::to_string(kbps) + " " +
            quote(wav.string()) + " " + quote(mp3.string()),
        dir / "lame.log");
    run("lame --quiet --decode " + quote(mp3.string()) + " " + quote(back.string()),
        dir / "lame-decode.log");
    return read(back);
  }

  AudioBuffer source(const SoundEntry& entry, const fs::path& dir) {
    switch (entry.kind) {
      case Kind::Voice:
        return voice(entry, dir);
      case Kind::Music:
        return music(entry, dir);
      case Kind::Effect:
        return effect(entry);
    }
    // Reached only if kind holds none of the values above.
    throw Failure(entry.name + ": unknown kind");
  }

  AudioBuffer voice(const SoundEntry& entry, const fs::path& dir) {
    const json& v = settings_.value("voice", json::object());
    {
      // The inner scope closes the stream, so the text is on disk before text2wave opens it.
      std::ofstream text(dir / "line.txt");
      text << entry.source["text"].get<std::string>() << "\n";
    }
    // The configured voice name is put in parentheses to make it a Scheme call, as in
    // (voice_kal_diphone).
    run("text2wave -eval " +
            quote("(" + v.value("festival", std::string("voice_kal_diphone")) + ")") + " -o " +
            quote((dir / "said.wav").string()) + " " + quote((dir / "line.txt").string()),
        dir / "festival.log");
    // An entry's own value wins over the table's voice setting, which wins over the neutral
    // default. 100 cents are one semitone.
    const int cents = entry.source.value("pitch_cents", v.value("pitch_cents", 0));
    const double tempo = entry.source.value("tempo", v.value("tempo", 1.0));
    // The -R option makes sox repeat its random numbers, which keeps runs identical. The final
    // rate step and the 32-bit float output give a file that readWav accepts.
    run("sox -R " + quote((dir / "said.wav").string()) + " -e floating-point -b 32 " +
            quote((dir / "lifted.wav").string()) + " pitch " + std::to_string(cents) +
            " tempo -s " + std::to_string(tempo) + " rate -v 44100",
        dir / "sox.log");
    AudioBuffer audio = read(dir / "lifted.wav");
    // The trim leaves up to 30 ms before and 80 ms after the speech. The fades of 5 and 30 ms are
    // shorter, so they stay inside that padding where the recording has enough of it.
    sound::trimSilence(audio, v.value("trim_db", -45.0), 0.03, 0.08);
    sound::fadeEdges(audio, 0.005, 0.03);
    return audio;
  }

  AudioBuffer music(const SoundEntry& entry, const fs::path& dir) {
    const fs::path abc = table_.dir() / entry.source["abc"].get<std::string>();
    const json& m = settings_.value("music", json::object());
    run("abc2midi " + quote(abc.string()) + " -o " + quote((dir / "tune.mid").string()),
        dir / "abc2midi.log");
    run("fluidsynth -ni -q -r 44100 -O float -T wav -F " + quote((dir / "tune.wav").string()) +
            " " + quote(m.value("soundfont", std::string("/usr/share/sounds/sf2/FluidR3_GM.sf2"))) +
            " " + quote((dir / "tune.mid").string()),
        dir / "fluidsynth.log");
    AudioBuffer audio = read(dir / "tune.wav");
    if (entry.loop) {
      // The rendered file also holds the notes ringing out, so its length does not tell where the
      // loop ends. The bar count does: 8 bars of 2 seconds give 16 seconds, or 705600 frames.
      const double bars = entry.source.value("bars", 0.0);
      if (bars <= 0) throw Failure(entry.name + ": a looping piece names its \"bars\"");
      const auto loopFrames =
          static_cast<std::size_t>(std::lround(bars * barSeconds(abc) * sound::kRate));
      if (audio.frames() < loopFrames)
        throw Failure(entry.name + ": the tune is shorter than its loop");
      // The ringing past the loop's end is added to its start, where it would sound when the piece
      // repeats.
      sound::foldTail(audio, loopFrames);
    } else {
      // A piece played once is cut at its first and last audible frame, then fades out over 0.2
      // seconds; its attack is left alone.
      sound::trimSilence(audio, -50.0, 0.0, 0.0);
      sound::fadeEdges(audio, 0.0, 0.2);
    }
    return audio;
  }

  AudioBuffer effect(const SoundEntry& entry) {
    const double seconds = entry.source.value("dur", 1.0);
    const double xfade = entry.loop ? entry.source.value("xfade", 0.25) : 0.0;
    // A loop is rendered longer by the crossfade, which is then folded into its head: 1 second
    // plus 0.25 makes 55125 frames, of which 44100 remain. The seed comes from the name, so it
    // does not depend on which other sounds are made or in what order.
    AudioBuffer audio =
        sound::synthesise(entry.source["layers"], seconds + xfade, sound::seedOf(entry.name));
    if (entry.loop)
      sound::foldCrossfade(audio, static_cast<std::size_t>(std::lround(seconds * sound::kRate)));
    else
      sound::fadeEdges(audio, 0.002, 0.01);
    return audio;
  }

  const SoundTable& table_;
  const json settings_;
  const fs::path out_, work_;
};

// Asks the shell, since command -v is built into it. The name is passed unquoted, so it must be a
// plain word like those main lists.
bool haveCommand(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

int usage() {
  std::cerr << "usage: make_sounds --table FILE --out DIR [--jobs N] [--work DIR] [NAME...]\n"
               "Makes every sound of the table (or only the NAMEs) as DIR/NAME.\n";
  // Status 2 marks a wrong command line, apart from the 1 for failed sounds.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path tableFile, out, work;
  // The library may report 0 threads when it cannot tell, hence the minimum of 1.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::set<std::string> only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that lacks its value matches none of the branches and ends in the usage text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--table" && hasValue)
      tableFile = argv[++i];
    else if (arg == "--out" && hasValue)
      out = argv[++i];
    else if (arg == "--work" && hasValue)
      work = argv[++i];
    else if (arg == "--jobs" && hasValue)
      jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    else if (!arg.empty() && arg[0] != '-')
      only.insert(arg);
    else
      return usage();
  }
  if (tableFile.empty() || out.empty()) return usage();
  try {
    const SoundTable table = SoundTable::load(tableFile);
    std::vector<const SoundEntry*> chosen;
    std::set<Kind> kinds;
    for (const SoundEntry& entry : table.sounds()) {
      if (!only.empty() && !only.count(entry.name)) continue;
      chosen.push_back(&entry);
      kinds.insert(entry.kind);
    }
    // A name that is not in the table stops the run before anything is made.
    for (const std::string& name : only)
      if (!table.find(name)) throw Failure(name + ": not in the table");
    // Only the tools for the chosen kinds are required, so effects can be made with lame alone.
    std::vector<std::string> needed = {"lame"};
    if (kinds.count(Kind::Voice)) needed.insert(needed.end(), {"text2wave", "sox"});
    if (kinds.count(Kind::Music)) needed.insert(needed.end(), {"abc2midi", "fluidsynth"});
    for (const std::string& command : needed)
      if (!haveCommand(command))
        throw Failure(command + " is not installed (see tools/sound/README.md)");
    // Only a directory chosen here is deleted at the end; one given with --work stays, with its
    // logs and intermediate files. The process id keeps simultaneous runs apart.
    const bool ownWork = work.empty();
    if (ownWork)
      work = fs::temp_directory_path() / ("pinecamp-sounds-" + std::to_string(::getpid()));
    fs::create_directories(out);
    fs::create_directories(work);
    PackMaker maker(table, out, work);
    // Both lists get their full size before the threads start. Each worker writes only to the
    // slots of the indexes it took, so no lock is needed and the report keeps the table's order.
    std::vector<std::string> lines(chosen.size()), errors(chosen.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < std::min<std::size_t>(jobs, chosen.size()); ++w)
      workers.emplace_back([&] {
        // The atomic increment hands each index to exactly one worker.
        for (std::size_t i; (i = next++) < chosen.size();) {
          // An exception leaving a thread's function would end the whole program. Caught here, it
          // costs one sound and the worker goes on.
          try {
            lines[i] = maker.make(*chosen[i], i);
          } catch (const std::exception& e) {
            errors[i] = chosen[i]->name + ": " + e.what();
          }
        }
      });
    // The lists may be read, and the work directory removed, only once all workers are done.
    for (std::thread& t : workers) t.join();
    if (ownWork) fs::remove_all(work);
    int failed = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      if (errors[i].empty()) {
        std::cout << lines[i] << "\n";
      } else {
        std::cerr << errors[i] << "\n";
        ++failed;
      }
    }
    // Counts every sound of the table present in the output directory, including those left by
    // earlier runs, not just the ones made now.
    std::uintmax_t total = 0;
    for (const SoundEntry& entry : table.sounds())
      if (fs::exists(out / entry.name)) total += fs::file_size(out / entry.name);
    std::cout << chosen.size() - failed << " sounds made, " << failed << " failed; the pack in "
              << out.string() << " is " << total << " bytes\n";
    return failed ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "make_sounds: " << e.what() << "\n";
    return 1;
  }
}
