/*
 * Plays a one-second sound by stepping frame time, and checks when it stops, with no real waiting.
 * Shutdown ends each test.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "tests/support/test_support.h"

namespace marl {
namespace {

TEST(AudioTest, PlayingFollowsFrameTimeWithoutADevice) {
  const auto source = Object::Create().Add<AudioSource>(std::make_shared<Sound>("beep", 1.f, ""));
  // True if the sound still plays 0.05 s before the given time and has stopped 0.05 s after it.
  const auto ends_after = [&](float seconds) {
    RunFor(seconds - 0.05f);
    const bool played = source->IsPlaying();
    RunFor(0.1f);
    return played && !source->IsPlaying();
  };

  source->Play();
  RunFor(0.6f);
  source->Pause();
  // Paused time does not count: 0.6 s are played, so 0.4 s are left.
  RunFor(2);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(ends_after(0.4f));

  source->SetLoop(true);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // This ends 0.3 s into the fourth pass, which still plays its other 0.7 s once looping is off.
  RunFor(3.3f);
  source->SetLoop(false);
  EXPECT_TRUE(ends_after(0.7f));

  source->PlayOneShot();
  EXPECT_TRUE(ends_after(1));
  source->Play();
  source->object().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  Application::Shutdown();
}

TEST(AudioTest, AMissingSoundIsAnErrorAndPlaysAsNothing) {
  const auto source = Object::Create().Add<AudioSource>(LoadSound("no-such-sound"));
  EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("no-such-sound")));
  source->Play();
  source->PlayOneShot();
  EXPECT_FALSE(source->IsPlaying());
  Application::Shutdown();
}

}  // namespace
}  // namespace marl
