// The sound pack the game ships (assets/sounds/, made from
// tools/sound/sounds.json): every sound the game preloads or plays by name
// resolves to a file there that SDL_mixer decodes, as an effect chunk and as
// music, on the dummy audio driver; each lasts what its kind should, keeps
// under its class's ceiling without a clipped sample, sits at its class's
// loudness, and each loop meets itself at its seam. The names come from the
// game itself: its preload list and every ".mp3" name written in its scene
// and application sources.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/sound_preload.h"
#include "engine/backends/sdl/sound_file.h"
#include "tools/sound/audio_buffer.h"
#include "tools/sound/loudness.h"
#include "tools/sound/mastering.h"
#include "tools/sound/sound_table.h"

namespace {

namespace fs = std::filesystem;
using sound::AudioBuffer;
using sound::SoundTable;

const fs::path kAssets = PINECAMP_ASSET_DIR;
const fs::path kRepo = kAssets.parent_path();
constexpr std::uintmax_t kPackBudgetBytes = 3u << 20;

// Every name the game's code preloads or plays: the preload list, and each
// ".mp3" string literal in the game's own sources.
std::set<std::string> namesTheGameUses() {
  std::set<std::string> names(game::kPreloadedEffects.begin(), game::kPreloadedEffects.end());
  static const std::regex kLiteral(R"re("([^"\\]+\.mp3)")re");
  for (const char* dir : {"app", "screens", "activities", "game"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kRepo / dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text{std::istreambuf_iterator<char>(in), {}};
      for (std::sregex_iterator it(text.begin(), text.end(), kLiteral), end; it != end; ++it)
        names.insert((*it)[1]);
    }
  }
  return names;
}

// Seconds a sound of each loudness class may last.
struct DurationRange {
  double shortest, longest;
};
const std::map<std::string, DurationRange> kDurations = {{"voice", {0.3, 3.5}},
                                                         {"effect", {0.05, 3.5}},
                                                         {"ambience", {1.0, 8.0}},
                                                         {"music", {15.0, 70.0}},
                                                         {"jingle", {1.0, 8.0}}};

// A decoded sound, as SDL_mixer hands it to the device.
struct Decoded {
  bool chunk = false, music = false;
  AudioBuffer audio;  // one channel when the two are the same
  std::size_t clipped = 0;
};

class SoundPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(sound::kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    table_ = new SoundTable(SoundTable::load(kRepo / "tools/sound/sounds.json"));
    names_ = new std::set<std::string>(namesTheGameUses());
  }
  static void TearDownTestSuite() {
    delete table_;
    delete names_;
    delete decoded_;
    table_ = nullptr;
    names_ = nullptr;
    decoded_ = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  // Each name the game uses, decoded once.
  static const std::map<std::string, Decoded>& decoded() {
    if (decoded_) return *decoded_;
    decoded_ = new std::map<std::string, Decoded>;
    for (const std::string& name : *names_) {
      Decoded& d = (*decoded_)[name];
      const std::string path = eng::sdl::soundFile(kAssets, name).string();
      if (Mix_Music* music = Mix_LoadMUS(path.c_str())) {
        d.music = true;
        Mix_FreeMusic(music);
      }
      Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
      if (!chunk) continue;
      d.chunk = true;
      const std::size_t count = chunk->alen / 2;
      std::vector<std::int16_t> pcm(count);
      std::memcpy(pcm.data(), chunk->abuf, count * 2);
      Mix_FreeChunk(chunk);
      bool same = true;
      for (std::size_t i = 0; i + 1 < count && same; i += 2) same = pcm[i] == pcm[i + 1];
      d.audio.channels = same ? 1 : 2;
      for (std::size_t i = 0; i < count; i += same ? 2 : 1)
        d.audio.samples.push_back(pcm[i] / 32768.0f);
      d.clipped = static_cast<std::size_t>(std::count_if(
          pcm.begin(), pcm.end(), [](std::int16_t s) { return s >= 32767 || s <= -32767; }));
    }
    return *decoded_;
  }

  static SoundTable* table_;
  static std::set<std::string>* names_;
  static std::map<std::string, Decoded>* decoded_;
};

SoundTable* SoundPack::table_ = nullptr;
std::set<std::string>* SoundPack::names_ = nullptr;
std::map<std::string, Decoded>* SoundPack::decoded_ = nullptr;

TEST_F(SoundPack, TheTableHoldsEveryNameTheGameUsesAndNoOther) {
  for (const std::string& name : *names_) EXPECT_NE(table_->find(name), nullptr) << name;
  for (const auto& entry : table_->sounds()) EXPECT_EQ(names_->count(entry.name), 1u) << entry.name;
}

TEST_F(SoundPack, EveryNameResolvesToAPackFileThatDecodesAsAnEffectAndAsMusic) {
  for (const auto& [name, d] : decoded()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(eng::sdl::soundFile(kAssets, name), kAssets / eng::sdl::kSoundPackFolder / name)
        << "the file is in the pack (or a file of that name shadows it in the asset directory)";
    EXPECT_TRUE(d.chunk) << "Mix_LoadWAV_RW: " << Mix_GetError();
    EXPECT_TRUE(d.music) << "Mix_LoadMUS: " << Mix_GetError();
  }
}

TEST_F(SoundPack, EachSoundLastsWhatItsKindShouldAndNothingClips) {
  for (const auto& [name, d] : decoded()) {
    const auto* entry = table_->find(name);
    if (!entry || !d.chunk) continue;  // reported above
    SCOPED_TRACE(name);
    const std::string kind = SoundTable::levelClass(*entry);
    const DurationRange range = kDurations.at(kind);
    EXPECT_GE(d.audio.seconds(), range.shortest) << kind;
    EXPECT_LE(d.audio.seconds(), range.longest) << kind;
    EXPECT_EQ(d.clipped, 0u) << "samples at full scale";
    // Under its class's ceiling, give or take the MP3 decoder's overshoot.
    EXPECT_LE(20.0 * std::log10(d.audio.peak()), table_->ceilingDb(*entry) + 0.5) << kind;
    if (entry->loop && entry->kind == sound::Kind::Effect) {
      // The decoder drops the encoder's padding, so the loop keeps its length to the sample.
      EXPECT_EQ(
          d.audio.frames(),
          static_cast<std::size_t>(std::lround(entry->source["dur"].get<double>() * sound::kRate)));
    }
  }
}

TEST_F(SoundPack, LoopsMeetThemselvesAtTheSeam) {
  int loops = 0;
  for (const auto& [name, d] : decoded()) {
    const auto* entry = table_->find(name);
    if (!entry || !entry->loop || !d.chunk) continue;
    ++loops;
    const sound::Seam seam = sound::seamOf(d.audio);
    std::cout << name << ": jump " << seam.jump << " (usual step " << seam.usualStep
              << "), level step " << seam.levelStepDb << " dB (usual " << seam.usualLevelStepDb
              << " dB)\n";
    EXPECT_TRUE(seam.smooth()) << name;
  }
  EXPECT_GT(loops, 0);
}

TEST_F(SoundPack, EachKindSitsAtItsLoudnessAndThePackFitsItsBudget) {
  std::map<std::string, std::vector<double>> byKind;
  for (const auto& [name, d] : decoded()) {
    const auto* entry = table_->find(name);
    if (!entry || !d.chunk) continue;
    const double lufs = sound::integratedLoudness(d.audio);
    byKind[SoundTable::levelClass(*entry)].push_back(lufs);
    EXPECT_NEAR(lufs, table_->target(*entry), 1.0) << name;
  }
  for (const auto& [kind, values] : byKind) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double mean = 0;
    for (const double v : values) mean += v;
    std::cout << kind << ": " << values.size() << " sounds, " << *low << " to " << *high
              << " LUFS, mean " << mean / static_cast<double>(values.size()) << "\n";
  }
  std::uintmax_t total = 0;
  for (const std::string& name : *names_) {
    std::error_code ec;
    const auto size = fs::file_size(eng::sdl::soundFile(kAssets, name), ec);
    if (!ec) total += size;
  }
  std::cout << "the pack: " << names_->size() << " files, " << total << " bytes\n";
  EXPECT_LE(total, kPackBudgetBytes);
}

}  // namespace
