// The baked content folder as the server reads it: files by language, seed tables and the pig kinds.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marl::server {

// What the server needs to know of a pig kind.
struct Kind {
  int no = 0;
  int rare = 0;        // 1 to 5; 0 for legends.
  int value = 0;       // What a grown one ships for.
  int young_form = 0;  // The form it is born in.
  int food_type = 0;   // 0 eats anything, 1 likes several foods, 2 likes one.
  bool needs_exercise = false;
  bool all_year = false;
  double small_weight = 0, large_weight = 0;

  bool IsOrdinary() const { return no < 300 && rare > 0 && young_form > 0 && all_year; }
  bool IsLegend() const { return rare == 0 && no < 700; }
};

struct NeighbourSeed {
  int no;
  std::string name;
  int rank, days, ships_per_day, best_hunt;
};

struct NoticeSeed {
  int no;
  int owner;       // 0: everyone.
  int after_days;  // Since the owner registered.
  std::string word;
  int value;
  std::string title, comment;
};

// A picture that links to one of our pages: a newspaper advertisement or a popup message.
struct Poster {
  int no;  // The advertisement's slot, or the message's number.
  std::string page, picture;
  int view_count;
};

// Read once; safe to share between threads. A table that is absent is empty, one that is malformed throws.
class Content {
 public:
  Content(std::filesystem::path folder, std::string language);

  const std::filesystem::path& Folder() const { return folder_; }
  // AREA/<language>/NAME, or the English file when that is missing.
  std::filesystem::path Localised(const std::string& area, const std::string& name) const;
  const Kind* FindKind(int no) const;

  std::vector<Kind> kinds;
  std::vector<NeighbourSeed> neighbours;
  std::vector<NoticeSeed> notices;
  std::vector<Poster> news_ads, messages;

 private:
  void ReadKinds();
  void ReadSeeds();

  std::filesystem::path folder_;
  std::string language_;
};

// Absent unless the path names a regular file that can be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace marl::server
