/*
 * Plans jobs that compare each translation with its English source and make no outputs. Texts come
 * in three forms: CSV files with a column for each language, tables with a translated copy in a
 * folder for each language, and whole web pages. Each form is broken down into Wording values,
 * which carry the place to blame and throw on the first mistake, so a job reports one mistake at a
 * time. English goes through the same checks against itself, which tests its characters.
 */
#include "tools/bake/language/language_stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/base/text.h"
#include "tools/bake/editions.h"
#include "tools/bake/language/wording.h"
#include "tools/bake/table_file.h"

namespace marl::bake {
namespace {

namespace fs = std::filesystem;

// Folders whose .csv files have a column for each language.
constexpr const char* kColumnFolders[] = {"texts", "server"};

// The columns of master tables that players read.
const std::set<std::string> kWordedColumns = {"about",       "arrival_comment", "comment",      "detail",
                                              "hint",        "message",         "name",         "sub_title",
                                              "target_text", "title",           "zukan_comment"};

// A file without an "en" column holds no texts. Malformed rows are for its reader to report.
void CheckColumns(const fs::path& file) {
  const auto lines = Split(ReadSource(file), '\n');
  if (lines.empty()) return;
  const auto header = SplitCsvRow(Trim(lines.front()));
  if (std::ranges::count(header, "en") == 0) return;
  for (int line = 2; line <= std::ssize(lines); ++line) {
    const auto fields = SplitCsvRow(Trim(lines[line - 1]));
    if (fields.size() != header.size()) continue;
    const auto text = [&](std::string_view language) {
      const auto column = std::ranges::find(header, language);
      // A language without a column reads as empty, so it is reported as missing wherever the
      // English has a text.
      return column == header.end() ? "" : fields[column - header.begin()];
    };
    for (const char* language : kLanguages) {
      Wording{file, line, fmt::format("the {} text", language), text(language)}.CheckAgainst(text("en"));
    }
  }
}

// A row that the translation lacks is reported at its English line.
void CheckTable(const fs::path& english, const fs::path& translation, const std::string& language) {
  // A translation file that does not exist counts as an empty table, so its first worded text is
  // reported as missing.
  const TableRows translated = fs::exists(translation) ? ReadTable(translation) : TableRows{};
  for (const TableRow& row : ReadTable(english)) {
    const auto own = std::ranges::find(translated, row.key, &TableRow::key);
    for (const auto& [column, text] : row.fields) {
      if (!kWordedColumns.contains(column)) continue;
      // Starts out as an empty text at the English row, and is replaced if the translation has
      // this row and column. What stays empty then fails in CheckAgainst.
      Wording wording{row.file, row.line, fmt::format("the {} {} of {}", language, column, row.key), ""};
      if (own != translated.end() && own->fields.contains(column)) {
        wording = {own->file, own->line, wording.name, own->Text(column)};
      }
      // CheckAgainst accepts an empty text beside an empty English one, so an empty English text
      // has to be caught here.
      if (text.empty()) throw row.Error(fmt::format("the en {} of {} is missing", column, row.key));
      wording.CheckAgainst(text);
    }
  }
}

void CheckPage(const fs::path& english, const fs::path& translation, const std::string& language) {
  const bool exists = fs::exists(translation);
  // A page that does not exist is blamed on the English file, with an empty text that CheckAgainst
  // rejects unless the English page is empty too.
  Wording{exists ? translation : english, 1, fmt::format("the {} page", language),
          exists ? ReadSource(translation) : ""}
      .CheckAgainst(ReadSource(english));
}

void AddCheck(Plan& plan, const std::string& language, std::vector<fs::path> files, std::function<void()> check) {
  // The first file names the job, as in "tables/a.table jp", so it must be read before the list is
  // thinned out.
  const std::string name = files.front().lexically_relative(plan.Assets()).string() + " " + language;
  // Inputs have to exist. When a translation is added later, the list of inputs changes, and with
  // it the cached result no longer applies.
  std::erase_if(files, [](const fs::path& file) { return !fs::exists(file); });
  plan.Add({name, files, "", [=] {
              check();
              return Outputs{};
            }});
}

}  // namespace

void AddLanguageJobs(Plan& plan) {
  for (const char* folder : kColumnFolders) {
    for (const fs::path& file : plan.Files(folder, ".csv")) AddCheck(plan, "", {file}, [=] { CheckColumns(file); });
  }
  for (const fs::path& file : plan.Files("images", ".table")) {
    AddCheck(plan, "", {file}, [=] { Wording{file, 1, "a picture's words", ReadSource(file)}.CheckGlyphs(); });
  }
  const fs::path tables = plan.Assets() / "tables";
  // `language` is a std::string so that the jobs, which run after this loop has ended, hold their
  // own copy.
  for (const std::string language : kLanguages) {
    for (const fs::path& file : plan.Files("tables", ".table")) {
      // Files looks at any depth and so returns the translated tables too. Those directly in
      // tables/ are the English ones.
      if (file.parent_path() != tables) continue;
      const fs::path own = language == "en" ? file : tables / language / file.filename();
      AddCheck(plan, language, {file, own}, [=] { CheckTable(file, own, language); });
    }
    for (const fs::path& file : plan.Files("web/en", ".html")) {
      const fs::path own = plan.Assets() / "web" / language / file.filename();
      AddCheck(plan, language, {file, own}, [=] { CheckPage(file, own, language); });
    }
  }
}

}  // namespace marl::bake
