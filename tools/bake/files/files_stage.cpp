/*
 * Plans one job for each source file, which hands the bytes on unchanged. A table of folder pairs
 * decides where a file goes, and the output path, not the source folder, decides which check it
 * gets. Reading and checking wait until the job runs, so a malformed source fails its own job with
 * a SourceError.
 */
#include "tools/bake/files/files_stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/text.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTextHeader = "key,jp,en,zh-TW,zh,kr";
constexpr size_t kTextColumns = 6;

struct CopyRule {
  std::string_view from, to;
};
// "content" is listed twice, so each of its files gets two jobs: content/a.json goes to
// packaged/content/a.json and to server/ab/v17/a.json.
constexpr CopyRule kCopyRules[] = {
    {"texts", "packaged/csv"}, {"content", "packaged/content"}, {"content", "server/ab/v17"},
    {"web", "server/web"},     {"server", "server/seed"},
};

void CheckTexts(const fs::path& file, std::string_view text) {
  if (Trim(text.substr(0, text.find('\n'))) != kTextHeader) {
    throw SourceError(file, 1, fmt::format("the header must be {}", kTextHeader));
  }
  std::set<std::string> keys;
  int line = 0;
  // The header passes through this loop too, so its "key" counts as taken and no row may use it
  // again. Blank rows are skipped but still counted, which keeps the reported line right.
  for (const std::string& row : Split(text, '\n')) {
    ++line;
    if (Trim(row).empty()) continue;
    const auto fields = SplitCsvRow(Trim(row));
    const auto fail = [&](const std::string& reason) { throw SourceError(file, line, reason); };
    if (fields.empty()) fail("a quotation mark is never closed");
    if (fields.size() != kTextColumns) {
      fail(fmt::format("{} fields instead of {} (a text with a comma needs quotation marks)", fields.size(),
                       kTextColumns));
    }
    if (fields.front().empty()) fail("the key is empty");
    if (!keys.insert(fields.front()).second) fail("key " + fields.front() + " appears twice");
    if (std::ranges::count(fields, "\"\"") > 0) fail("an empty field takes no quotation marks");
  }
}

void CheckJson(const fs::path& file, std::string_view text) {
  try {
    std::ignore = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
    const std::string_view reason = error.what();
    throw SourceError(file, static_cast<int>(line), std::string(reason.substr(reason.find(": ") + 2)));
  }
}

void AddCopy(Plan& plan, const fs::path& file, const std::string& to) {
  plan.Add({to, {file}, "", [=] {
              const std::string bytes = ReadSource(file);
              if (to.starts_with("packaged/csv/")) CheckTexts(file, bytes);
              if (to.ends_with(".json")) CheckJson(file, bytes);
              return Outputs{{to, bytes}};
            }});
}

}  // namespace

void AddFileJobs(Plan& plan) {
  for (const auto& [from, to] : kCopyRules) {
    for (const fs::path& file : plan.Files(from)) {
      if (file.filename() == "README.md") continue;
      AddCopy(plan, file, to / file.lexically_relative(plan.Assets() / from));
    }
  }
  const fs::path settings = plan.Assets() / "settings.ini";
  if (fs::exists(settings)) AddCopy(plan, settings, "settings.ini");
}

}  // namespace marl::bake
