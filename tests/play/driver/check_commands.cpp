// Commands that pass time, look at the game, and arrange its surroundings.
#include "content/download/baked_content.h"
#include "datastore/store_tools.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/scene/scenes.h"
#include "tests/play/driver/targets.h"
#include "ui/scenes/change_scene.h"

namespace marl::drive {
namespace {

// The name alone is not enough: while the ChangeScene cover image is active, the scene does not
// count as settled. With no ChangeScene instance, the active scene's name decides.
bool IsSettledIn(const std::string& scene) {
  return Scenes::ActiveName() == scene && !(ChangeScene::instance && ChangeScene::instance->CoverImg->ActiveSelf());
}

// Scene changes get three times the usual patience, and running out of it fails the script.
void AwaitScene(Driver& driver, const std::string& scene) {
  if (!driver.WaitUntil([&] { return IsSettledIn(scene); }, 3 * Driver::kPatience)) Fail("the scene does not come");
}

// A button that looks pressable, but that no one listens to. Rows that only carry a list's touches have no feedback.
bool IsBoundToNothing(const Object& object) {
  const auto button = object.Get<Button>();
  // A pressed_scale of 1 marks a button without press feedback, which is let through. A second
  // PointerReceiver on the same object counts as something that listens, so such a button is not
  // reported either.
  return button && button->IsInteractable() && button->pressed_scale != 1 && button->on_click.IsEmpty() &&
         object.GetAll<PointerReceiver>().size() == 1;
}

// True when at least one visible match of the first word also carries the second word, if there is
// one, somewhere in its texts. Those are joined with spaces first, so the expected text may run
// across several labels of one element.
bool Shows(const Words& words) {
  return std::ranges::any_of(FindVisible(words[0]), [&](const Target& target) {
    return words.size() == 1 || Contains(Join(VisibleTexts(target.object), " "), words[1].text);
  });
}

// Time and scenes

const Command wait(
    "wait", 1, 1, [](Driver& driver, const Words& words) { driver.Wait(ParseDouble(words[0].text)); },
    Command::kGoesOn);
const Command wait_scene("wait-scene", 1, 1,
                         [](Driver& driver, const Words& words) { AwaitScene(driver, words[0].text); });

const Command content_command("content", 0, 0, [](Driver&, const Words&) { InstallBakedContent(); });

const Command scene("scene", 1, 1, [](Driver& driver, const Words& words) {
  // LoadingScene and IntroScene start without the baked content; before any other scene it is
  // installed first, ahead of the load.
  if (words[0].text != "LoadingScene" && words[0].text != "IntroScene") InstallBakedContent();
  Scenes::Load(words[0].text);
  // The load happens in the next frame, which must run before the old scene, or the same one, is looked at.
  driver.Step();
  driver.Settle();
  // The result is dropped on purpose of flow: a scene still covered after this wait does not fail
  // here. A script that depends on the scene being settled follows up with wait-scene, which does
  // fail.
  driver.WaitUntil([&] { return IsSettledIn(words[0].text); }, 2);
});

// A quoted word is a date to set the clock to; an unquoted one is a span to move it forward by, a
// number with a one-letter unit. So 90m gives 90 * 60 = 5400 seconds, and 1.5h gives the same.
const Command clock("clock", 1, 1, [](Driver&, const Words& words) {
  const std::string& text = words[0].text;
  if (words[0].quoted) return Clock::Set(DateTime::Parse(text));
  const std::map<char, double> kUnits = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  if (!kUnits.contains(text.back())) Fail("needs a unit: s, m, h or d");
  Clock::Advance(TimeSpan::FromSeconds(ParseDouble(text.substr(0, text.size() - 1)) * kUnits.at(text.back())));
});

// The name is resolved against the driver's script_dir, not the working directory.
const Command include("include", 1, 1,
                      [](Driver& driver, const Words& words) { driver.RunFile(driver.script_dir / words[0].text); });

// The screen

const Command expect("expect", 1, 2, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return Shows(words); })) Fail("it is not on the screen");
});

// Passes at the first look that does not find it, so it suits something on its way out. To show
// that something stays away, use expect-never.
const Command expect_no("expect-no", 1, 2, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return !Shows(words); })) Fail("it is still on the screen");
});

// For what lasts a single frame: it shows in some frame, drawn or not.
// It watches the frames that are still to be drawn, too.
const Command expect_flash(
    "expect-flash", 1, 2,
    [](Driver& driver, const Words& words) {
      if (!driver.WaitUntilInAFrame([&] { return Shows(words); })) Fail("it never came onto the screen");
    },
    Command::kGoesOn);

const Command expect_never("expect-never", 1, 2, [](Driver& driver, const Words& words) {
  // The wait is turned round: success means a sighting, which fails at once. A pass therefore
  // takes the full second.
  if (driver.WaitUntil([&] { return Shows(words); }, 1)) Fail("it is on the screen");
});

// The element is there, and its text is empty.
const Command expect_blank("expect-blank", 1, 1, [](Driver& driver, const Words& words) {
  const auto is_blank = [&] {
    const auto named = FindNamed(words[0].text);
    // all_of is true for an empty list, so without the first check a missing element would pass as
    // blank. Where several elements share the name, each must be without visible text.
    return !named.empty() &&
           std::ranges::all_of(named, [](const Ref<Object>& object) { return VisibleTexts(object).empty(); });
  };
  if (!driver.WaitUntil(is_blank)) Fail("it is not there, or it shows a text");
});

const Command expect_disabled("expect-disabled", 1, 1, [](Driver& driver, const Words& words) {
  // Without this wait an element that is not there yet would pass, since it cannot be touched
  // either. After it, the element must stay untouchable for half a second.
  AwaitVisible(driver, words[0]);
  if (driver.WaitUntil([&] { return FindTouchable(words[0]).has_value(); }, 0.5f)) Fail("it can be touched");
});

// Half a pixel of slack on each side absorbs rounding: on a 1280 wide screen, x from -0.5 to
// 1280.5 still passes. A target with no object, or whose object has no rectangle, is never whole.
bool IsWhollyOnScreen(const Target& target) {
  const std::optional<Rect> rect = target.object ? ScreenRect(*target.object) : std::nullopt;
  return rect && glm::all(glm::greaterThanEqual(rect->Min(), Vec2(-0.5f))) &&
         glm::all(glm::lessThanEqual(rect->Max(), Screen::Size() + 0.5f));
}

const Command expect_whole("expect-whole", 1, 1, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return std::ranges::any_of(FindVisible(words[0]), IsWhollyOnScreen); })) {
    Fail("it is not wholly on the screen");
  }
});

// Its middle stays where it is, as seen at every drawing of the next SECONDS (1 unless given).
const Command expect_still("expect-still", 1, 2, [](Driver& driver, const Words& words) {
  const Ref<Object> object = AwaitVisible(driver, words[0]).object;
  const auto middle = [&] { return object ? ScreenRect(*object) : std::nullopt; };
  const std::optional<Rect> first = middle();
  // The lambda below dereferences this first position, so Fail must not return here. There is no
  // second try: the element needs a rectangle as soon as it is visible.
  if (!first) Fail("it has no place on the screen");
  const auto moved = [&] {
    const std::optional<Rect> now = middle();
    return !now || glm::distance(now->Center(), first->Center()) > 0.5f;
  };
  // Each look compares with the first position, not the previous one, so slow drift adds up: at
  // 0.2 pixels a look, the third look is 0.6 away and fails. Losing the rectangle counts as moving
  // too.
  if (driver.WaitUntil(moved, words.size() > 1 ? static_cast<float>(ParseDouble(words[1].text)) : 1)) Fail("it moves");
});

const Command expect_clear("expect-clear", 1, 1, [](Driver& driver, const Words& words) {
  // One and the same match must satisfy both conditions; a whole but covered one and a clear but
  // cut-off one do not add up to a pass.
  const auto clear = [](const Target& target) { return IsWhollyOnScreen(target) && IsTouchableAllOver(target); };
  if (!driver.WaitUntil([&] { return std::ranges::any_of(FindVisible(words[0]), clear); })) {
    Fail("it is not wholly on the screen, or something covers part of it");
  }
});

// Waits until some T stands wholly before some U along `axis`: left of it on 0, above it on 1 (the screen's y counts
// from the bottom).
void ExpectBefore(Driver& driver, const Words& words, int axis, std::string_view side) {
  const auto before = [&] {
    for (const Target& first : FindVisible(words[0]))
      for (const Target& second : FindVisible(words[1])) {
        const std::optional<Rect> a = first.object ? ScreenRect(*first.object) : std::nullopt;
        const std::optional<Rect> b = second.object ? ScreenRect(*second.object) : std::nullopt;
        // Edges may overlap by half a pixel: a right edge at 100.4 still stands left of a left
        // edge at 100. On axis 1 the roles swap, because the higher element has the larger y: the
        // second's top must not pass the first's bottom.
        if (a && b && (axis == 0 ? a->Max().x <= b->Min().x + 0.5f : b->Max().y <= a->Min().y + 0.5f)) return true;
      }
    return false;
  };
  if (!driver.WaitUntil(before)) Fail(fmt::format("it does not stand wholly {} {}", side, words[1].text));
}

const Command expect_left_of("expect-left-of", 2, 2,
                             [](Driver& driver, const Words& words) { ExpectBefore(driver, words, 0, "left of"); });

const Command expect_above("expect-above", 2, 2,
                           [](Driver& driver, const Words& words) { ExpectBefore(driver, words, 1, "above"); });

const Command expect_covered("expect-covered", 1, 1, [](Driver& driver, const Words& words) {
  const auto covered = [&] {
    const std::vector<Target> found = FindVisible(words[0]);
    // none_of holds for an empty list, so the element must be found first. One touchable match
    // among several is enough to keep this waiting.
    return !found.empty() && std::ranges::none_of(found, [](const Target& target) { return IsTouchable(target); });
  };
  if (!driver.WaitUntil(covered)) Fail("it does not show, or a touch at its middle reaches it");
});

// Every one of them shows, and, once they have had a second to settle, no two of their rectangles share more than an
// edge.
const Command expect_apart("expect-apart", 2, 9, [](Driver& driver, const Words& words) {
  // Filled by all_shown and read by apart, which calls all_shown first so that it compares the
  // rectangles of the current look.
  std::vector<std::pair<std::string, Rect>> shown;
  const auto all_shown = [&] {
    // This runs again at each look, so rectangles from the look before must go.
    shown.clear();
    for (const Word& word : words) {
      const auto targets = FindVisible(word);
      if (targets.empty()) return false;
      for (const Target& target : targets) {
        // A target without an object brings its own rectangle. One with no rectangle at all is
        // left out of the comparison, though its word still counts as shown.
        const std::optional<Rect> rect = target.object ? ScreenRect(*target.object) : target.rect;
        if (rect) shown.emplace_back(word.text, *rect);
      }
    }
    return true;
  };
  std::string overlap;
  const auto apart = [&] {
    if (!all_shown()) return false;
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const auto& [a, first] = shown[i];
        const auto& [b, second] = shown[j];
        // The size of the shared area, negative on an axis where the two are apart: x spans 0 to
        // 100 and 90 to 200 share 100 - 90 = 10, while 0 to 100 and 120 to 200 give -20.
        const Vec2 common = glm::min(first.Max(), second.Max()) - glm::max(first.Min(), second.Min());
        // Both axes must overlap, since rectangles in one row share their whole height without
        // touching. Matches of the same word are not held against each other. The comma stores the
        // message before returning false.
        if (a != b && common.x > 0.5f && common.y > 0.5f) return (overlap = a + " overlaps " + b), false;
      }
    return true;
  };
  // Two waits in turn: the usual patience for all to appear, then one second for them to come
  // apart. The message in overlap stays empty only if no look found a pair overlapping.
  if (!driver.WaitUntil(all_shown)) Fail("not all of them are on the screen");
  if (!driver.WaitUntil(apart, 1)) Fail(overlap.empty() ? "not all of them stay on the screen" : overlap);
});

const Command tree("tree", 0, 0, [](Driver&, const Words&) { PrintTree(); });

const Command shot("shot", 1, 1, [](Driver& driver, const Words& words) {
  // The picture is saved before the checks, so a failing check comes after the picture has been
  // requested.
  driver.SavePicture(words[0].text);
  for (const VisibleElement& element : VisibleElements()) {
    if (element.text_overflows) Fail(fmt::format("\"{}\" does not fit in {}", element.text, element.object->Path()));
    if (IsBoundToNothing(*element.object))
      Fail(fmt::format("{} is a button that does nothing", element.object->Path()));
  }
  driver.Step();
});

const Command allow_error("allow-error", 1, 1,
                          [](Driver& driver, const Words& words) { driver.allowed_errors.push_back(words[0].text); });

// The user database

const Command sql("sql", 1, 1, [](Driver&, const Words& words) {
  // A statement that yields no text prints nothing, not even an empty line.
  if (const std::string rows = datastore::RunUserSql(words[0].text); !rows.empty()) fmt::print("{}\n", rows);
});

const Command let("let", 2, 2, [](Driver& driver, const Words& words) {
  driver.variables[words[0].text] = datastore::RunUserSql(words[1].text);
});

// expect-sql "query" "value" [SECONDS]: within the usual patience, or within SECONDS of game time.
const Command expect_sql("expect-sql", 2, 3, [](Driver& driver, const Words& words) {
  std::string rows;
  const float seconds = words.size() > 2 ? static_cast<float>(ParseDouble(words[2].text)) : Driver::kPatience;
  // The query runs anew at each look, and its whole text must equal the expected value. The last
  // result is kept in rows for the failure message.
  if (!driver.WaitUntil([&] { return (rows = datastore::RunUserSql(words[0].text)) == words[1].text; }, seconds)) {
    Fail(fmt::format("the result is \"{}\"", rows));
  }
});

// The network

const Command reply("reply", 2, 2, [](Driver& driver, const Words& words) {
  driver.requests.Next(words[0].text, http::Verdict::Answer(words[1].text));
});

const Command fail("fail", 2, 2, [](Driver& driver, const Words& words) {
  const std::string& how = words[1].text;
  // Any word other than these three must be a number: 503 becomes Answer("", 503), with an empty
  // body.
  driver.requests.Next(words[0].text, how == "drop"    ? http::Verdict::Drop()
                                      : how == "cut"   ? http::Verdict::Cut()
                                      : how == "stall" ? http::Verdict::Stall()
                                                       : http::Verdict::Answer("", ParseInt(how)));
});

const Command requests("requests", 0, 0, [](Driver& driver, const Words&) {
  // Take hands over the recorded requests and empties the record, as forget-requests relies on.
  // What is printed here is no longer there for a later count-requests or expect-request.
  for (const http::Request& request : driver.requests.Take()) {
    fmt::print("{}", request.Path());
    for (const auto& [name, value] : request.fields) fmt::print(" {}={}", name, value);
    fmt::print("\n");
  }
});

const Command forget_requests("forget-requests", 0, 0, [](Driver& driver, const Words&) { driver.requests.Take(); });

const Command count_requests("count-requests", 2, 2, [](Driver& driver, const Words& words) {
  // Looks once, without waiting, and matches part of the path: "/pig" also counts "/pig/feed". The
  // count covers what was recorded since the last command that took the requests.
  const auto count = std::ranges::count_if(
      driver.requests.Take(), [&](const http::Request& request) { return Contains(request.Path(), words[0].text); });
  if (count != ParseInt(words[1].text)) Fail(fmt::format("there were {}", count));
});

const Command expect_request("expect-request", 1, 1, [](Driver& driver, const Words& words) {
  const auto was_sent = [&] {
    // Here the path must match exactly. Each look takes everything recorded so far, so requests
    // for other paths are used up as well; the order of several expect-request commands matters.
    return std::ranges::count(driver.requests.Take(), words[0].text, &http::Request::Path) > 0;
  };
  if (!driver.WaitUntil(was_sent)) Fail("no such request was sent");
});

const Command expect_browser("expect-browser", 1, 1, [](Driver& driver, const Words& words) {
  if (!driver.WaitUntil([&] { return Contains(Join(driver.opened_addresses, " "), words[0].text); }))
    Fail("no such address was opened");
  // Cleared after a match, so the next expect-browser needs an address opened after this one.
  driver.opened_addresses.clear();
});

}  // namespace
}  // namespace marl::drive
