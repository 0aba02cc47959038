// The three scenes before play.
#pragma once

namespace marl {

void BuildIntroScene();
void BuildMovieScene();
void BuildLoadingScene();

}  // namespace marl
