/*
 * Parses the text of a score file into Score values. ReadScores strips comments and hands each
 * line to the ScoreReader of its sound; the next "sound" line finishes that reader and starts
 * another. Within a sound the lines act in order on shared state. Settings, chords and phrases
 * must come before the notes that use them, because notes are turned into keys and seconds at
 * once. A cursor remembers how far the current voice has got.
 */
#include "tools/bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/text.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

using WordList = std::vector<std::string>;
using Chord = std::vector<int>;  // Semitones above C: the root, then the rest upwards.

constexpr size_t kMaxVoices = 15;
constexpr double kTolerance = 1e-6;

// Takes a letter and an optional '#' or 'b' off the front, and gives its semitones above C.
int TakePitchClass(std::string_view& text) {
  // A letter's place in the string is its semitone, with blanks for the black keys: c is 0, e 4, f
  // 5, b 11. Empty text would be found at 0, hence the check below. With its sign "cb" gives -1
  // and "b#" gives 12, so results can leave 0 to 11.
  const size_t semitone = std::string_view("c d ef g a b").find(ToLower(text.substr(0, 1)));
  if (text.empty() || semitone == std::string_view::npos) {
    throw FormatError(fmt::format("\"{}\" is not a note", text));
  }
  text.remove_prefix(1);
  const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  text.remove_prefix(std::abs(shift));
  return static_cast<int>(semitone) + shift;
}

// Gives a MIDI key from a plain number or from a note with its octave: "eb4" is 3 + 12 * (4 + 1) =
// 63.
int ReadKey(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  const int pitch_class = TakePitchClass(text);
  return pitch_class + 12 * (ParseInt(text) + 1);
}

// What follows the root must be a known shape. "bbm7" is b flat, 10, with "m7", which makes 10,
// 13, 17, 20. ChordKeys relies on the order root, third, fifth.
Chord ReadChord(std::string_view text) {
  static const std::map<std::string_view, Chord> kShapes = {
      {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
  const int root = TakePitchClass(text);
  if (!kShapes.contains(text)) throw FormatError(fmt::format("no chord ends in \"{}\"", text));
  Chord chord = kShapes.at(text);
  for (int& tone : chord) tone += root;
  return chord;
}

Curve ReadCurve(const std::string& text) {
  Curve curve;
  for (const std::string& value : Split(text, ',')) curve.push_back(ParseDouble(value));
  return curve;
}

std::pair<std::string, std::string> ReadOption(const std::string& word) {
  const auto halves = Split(word, '=');
  if (halves.size() != 2) throw FormatError(fmt::format("\"{}\" is not NAME=VALUE", word));
  return {halves[0], halves[1]};
}

// Builds one sound from its lines. Mistakes are thrown as FormatError.
class ScoreReader {
 public:
  explicit ScoreReader(std::string name) { score_.name = std::move(name); }

  void Read(const std::string& command, const WordList& words) {
    // Joined again from the words, without comments, so changing only a comment leaves the source
    // as it was.
    score_.source += command + " " + Join(words, " ") + "\n";
    if (command == "set") {
      for (const std::string& word : words) Set(ReadOption(word));
    } else if (command == "chords") {
      for (const std::string& bar : Expand(words)) {
        auto& chords = bars_.emplace_back();
        for (const std::string& chord : Split(bar, ',')) chords.push_back(ReadChord(chord));
      }
    } else if (command == "phrase" && !words.empty()) {
      const WordList phrase = Expand({words.begin() + 1, words.end()});
      // A second line with the same name adds to the phrase. Phrases named inside it are copied in
      // as they stand, so later additions do not reach it and Expand needs no recursion.
      phrases_[words[0]].insert(phrases_[words[0]].end(), phrase.begin(), phrase.end());
    } else if (command == "voice" && !words.empty()) {
      AddVoice(words);
    } else if ((command == "play" || command == "repeat") && !score_.voices.empty()) {
      Play(Expand(words), command == "repeat");
    } else if (command == "synth" && !words.empty()) {
      AddLayer(words);
    } else {
      throw FormatError(fmt::format("\"{}\" is unknown, incomplete or out of place", command));
    }
  }

  Score Finish() {
    // A loop with chords lasts as long as its bars, whatever its notes reach. Otherwise the length
    // is the latest end that PlayWord and AddLayer have met.
    if (score_.loops && !bars_.empty()) score_.length = TimeOf(bars_.size() * bar_);
    if (score_.length <= 0) throw FormatError(score_.name + " is silent");
    return std::move(score_);
  }

 private:
  void Set(const std::pair<std::string, std::string>& option) {
    const std::map<std::string, double*> settings = {{"tempo", &tempo_},     {"steps", &steps_},
                                                     {"bar", &bar_},         {"swing", &swing_},
                                                     {"peak", &score_.peak}, {"reverb", &score_.reverb}};
    const double value = ParseDouble(option.second);
    if (option.first == "loop") {
      score_.loops = value != 0;
    } else if (settings.contains(option.first) && value > 0) {
      *settings.at(option.first) = value;
    } else {
      throw FormatError(fmt::format("{} cannot be set to {}", option.first, option.second));
    }
  }

  WordList Expand(const WordList& words) const {
    WordList expanded;
    for (const std::string& word : words) {
      if (!word.starts_with('$')) {
        expanded.push_back(word);
        continue;
      }
      const auto phrase = phrases_.find(word.substr(1));
      if (phrase == phrases_.end()) throw FormatError("there is no phrase " + word);
      expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
    }
    return expanded;
  }

  void AddVoice(const WordList& words) {
    if (score_.voices.size() == kMaxVoices) throw FormatError("too many voices");
    Score::Voice& voice = score_.voices.emplace_back();
    voice.program = words[0] == "drums" ? Score::Voice::kDrums : ParseInt(words[0]);
    // Each voice starts again at step 0 with the default length, hold, shift and range, so the
    // voices sound together.
    cursor_ = {};
    for (size_t i = 1; i < words.size(); ++i) {
      const auto [name, value] = ReadOption(words[i]);
      if (name == "volume")
        voice.volume = ParseInt(value);
      else if (name == "pan")
        voice.pan = ParseInt(value);
      else if (name == "shift")
        cursor_.shift = ParseInt(value);
      else if (name == "hold")
        cursor_.hold = ParseDouble(value);
      else if (name == "from")
        cursor_.lowest = ReadKey(value);
      else
        throw FormatError("a voice has no " + name);
    }
  }

  void AddLayer(const WordList& words) {
    using Wave = Score::Layer::Wave;
    const std::map<std::string, Wave> waves = {{"sine", Wave::kSine}, {"saw", Wave::kSaw}, {"noise", Wave::kNoise}};
    if (!waves.contains(words[0])) throw FormatError("there is no wave " + words[0]);
    Score::Layer layer{waves.at(words[0])};
    for (size_t i = 1; i < words.size(); ++i) {
      const auto [name, value] = ReadOption(words[i]);
      if (name == "at")
        layer.starts = ReadCurve(value);
      else if (name == "for")
        layer.length = ParseDouble(value);
      else if (name == "pitch")
        layer.pitch = ReadCurve(value);
      else if (name == "level")
        layer.level = ReadCurve(value);
      else if (name == "band")
        layer.bands.push_back(ReadCurve(value));
      else if (name == "sharp")
        layer.sharpness = ParseDouble(value);
      else if (name == "flutter")
        layer.flutter = ParseDouble(value);
      else
        throw FormatError("a layer has no " + name);
    }
    if (std::ranges::min(layer.starts) < 0 || layer.length <= 0 || layer.sharpness <= 0) {
      throw FormatError("at, for or sharp is out of range");
    }
    score_.length = std::max(score_.length, std::ranges::max(layer.starts) + layer.length);
    score_.layers.push_back(layer);
  }

  // Swing delays every second step.
  double TimeOf(double step) const {
    // The smaller of the two is 0 on even steps and 1 on odd ones. At tempo 120 and 2 steps to a
    // beat a step takes 0.25 s, so with swing 0.2 step 3 comes at 3.2 * 0.25 = 0.8 s. Time moves
    // forward only while swing is below 1.
    const double within_pair = std::fmod(step, 2);
    return (step + swing_ * std::min(within_pair, 2 - within_pair)) * 60 / (tempo_ * steps_);
  }

  // "^1", "^3", "^5" and "^8" are tones of the chord now sounding, and "^c" is all of it.
  std::vector<int> ChordKeys(std::string_view degree) const {
    // The tolerance keeps a step that rounding left just short of a change from getting the chord
    // before it. Step 12 in bars of 8 gives 1.5: the second bar, and the second of two chords
    // there.
    const double bar = cursor_.step / bar_ + kTolerance;
    if (bar >= bars_.size()) throw FormatError("there is no chord for this bar");
    const auto& chords = bars_[static_cast<size_t>(bar)];
    Chord keys = chords[static_cast<size_t>(std::fmod(bar, 1) * chords.size())];
    // Moves a tone by octaves into the 12 keys from `lowest` up; adding 120 keeps the remainder
    // from going negative for usual keys. From 55, the tones 0, 4, 7 become 60, 64, 55, so "^c"
    // may be an inversion. Single tones count from the placed root instead, which makes "^5" 67.
    const auto in_range = [&](int tone) { return cursor_.lowest + (tone + 120 - cursor_.lowest) % 12; };
    if (degree == "c") {
      std::ranges::transform(keys, keys.begin(), in_range);
      return keys;
    }
    const int root = in_range(keys[0]);
    if (degree == "1") return {root};
    if (degree == "3") return {root + keys[1] - keys[0]};
    if (degree == "5") return {root + keys[2] - keys[0]};
    if (degree == "8") return {root + 12};
    throw FormatError(fmt::format("a chord has no tone \"{}\"", degree));
  }

  void PlayWord(const std::string& word) {
    const double beyond_bar = std::remainder(cursor_.step, bar_);
    if (word == "|") {
      if (std::abs(beyond_bar) < kTolerance) return;
      throw FormatError(fmt::format("a bar line is {:+} steps out", beyond_bar));
    }
    const auto halves = Split(word, ':');
    // A length stays in force until another is given: in "c4:2 d4" both notes last 2 steps.
    if (halves.size() > 1) cursor_.length = ParseDouble(halves[1]);
    if (cursor_.length <= 0) throw FormatError(word + " has no length");
    const double start = TimeOf(cursor_.step), end = TimeOf(cursor_.step + cursor_.length);
    // A player leans on the beats, and most on the first of the bar.
    const bool on_beat = std::abs(std::remainder(cursor_.step, steps_)) < kTolerance;
    // With 2 steps to a beat and bars of 8, step 0 gets 100, steps 2, 4 and 6 get 92, and the odd
    // ones 82.
    const int velocity = std::abs(beyond_bar) < kTolerance ? 100 : on_beat ? 92 : 82;
    for (const std::string& pitch : Split(halves[0], '+')) {
      if (pitch == "r") continue;
      for (const int key : pitch.starts_with('^') ? ChordKeys(pitch.substr(1)) : std::vector{ReadKey(pitch)}) {
        // `hold` is the part of its time that a note sounds. The shift comes after chord tones
        // were fitted to the range, so it can take them out of it.
        score_.voices.back().notes.push_back({start, (end - start) * cursor_.hold, key + cursor_.shift, velocity});
      }
    }
    cursor_.step += cursor_.length;
    // Takes the full length rather than the held one, and counts rests, so a score can end on
    // silence.
    score_.length = std::max(score_.length, end);
  }

  void Play(const WordList& words, bool to_the_end) {
    const double end = bars_.size() * bar_ - kTolerance;
    double before = 0;
    // Repeating starts the words over until the chords run out: with 32 steps, a phrase of 12
    // starts at 0, 12 and 24, and words due from 32 on are skipped. A word begun before the end
    // may run past it. A pass that leaves the cursor in place ends the loop, so words without
    // notes cannot hang it.
    do {
      before = cursor_.step;
      for (const std::string& word : words) {
        if (!to_the_end || cursor_.step < end) PlayWord(word);
      }
    } while (to_the_end && cursor_.step > before);
  }

  // Where the current voice has got to.
  struct Cursor {
    double step = 0, length = 1, hold = 0.9;
    int shift = 0, lowest = 55;
  };

  Score score_;
  double tempo_ = 120, steps_ = 2, bar_ = 8, swing_ = 0;
  std::vector<std::vector<Chord>> bars_;
  std::map<std::string, WordList> phrases_;
  Cursor cursor_;
};

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
  std::vector<Score> scores;
  std::optional<ScoreReader> reader;
  int line = 0;
  try {
    for (const std::string& text : Split(ReadSource(file), '\n')) {
      ++line;
      WordList words = Words(text);
      // Only a "#" standing alone starts a comment, so the sharp in "f#3" is kept.
      words.erase(std::ranges::find(words, "#"), words.end());
      if (words.empty()) continue;
      if (words[0] == "sound" && words.size() == 2) {
        // Finish can throw as well, and its message then bears the line of the next "sound", not
        // one of the sound it is about.
        if (reader) scores.push_back(reader->Finish());
        reader.emplace(words[1]);
      } else if (reader) {
        reader->Read(words[0], {words.begin() + 1, words.end()});
      } else {
        throw FormatError("a sound starts with \"sound NAME\"");
      }
    }
    if (reader) scores.push_back(reader->Finish());
  } catch (const FormatError& error) {
    throw SourceError(file, line, error.what());
  }
  return scores;
}

}  // namespace marl::bake
