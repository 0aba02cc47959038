/*
 * Plans one job per sound and encodes its samples as an Ogg Vorbis file in memory. The scores are
 * read while planning, so a mistake in one is thrown from AddSoundJobs, while performing and
 * encoding wait until the job runs. In EncodeVorbis frames go into the encoder, come out as blocks
 * and then packets, and the Ogg stream gathers those into pages.
 */
#include "tools/bake/sound/sound_stage.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "tools/bake/sound/performer.h"

namespace marl::bake {
namespace {

constexpr float kQuality = 0.3f;
constexpr size_t kChunkFrames = 4096;

std::string EncodeVorbis(const Recording& recording) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) {
    throw std::runtime_error("the Vorbis encoder does not start");
  }
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  ogg_stream_state stream;
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::string file;
  const auto write_pages = [&] {
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
      file.append(reinterpret_cast<char*>(page.header), page.header_len);
      file.append(reinterpret_cast<char*>(page.body), page.body_len);
    }
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // The three headers are flushed by themselves so that the audio begins on a fresh page, as Ogg
  // Vorbis demands.
  write_pages();

  // The last round hands over no frames, which ends the stream.
  for (size_t done = 0, count = 1; count > 0; done += count) {
    // 10000 frames go in as 4096, 4096, 1808 and 0.
    count = std::min(kChunkFrames, recording.size() - done);
    float** channels = vorbis_analysis_buffer(&encoder, kChunkFrames);
    for (size_t i = 0; i < count; ++i) {
      for (const int side : {0, 1}) channels[side][i] = recording[done + i][side];
    }
    vorbis_analysis_wrote(&encoder, static_cast<int>(count));
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) {
        ogg_stream_packetin(&stream, &packet);
      }
    }
  }
  write_pages();

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

}  // namespace

void AddSoundJobs(Plan& plan) {
  for (const auto& file : plan.Files("sounds", ".score")) {
    for (const Score& score : ReadScores(file)) {
      // The job carries this sound's own lines and names no file, so editing one sound leaves the
      // text of its neighbours' jobs unchanged. The lambda copies the score, which is gone when
      // the loop ends.
      plan.Add({score.name, {}, score.source, [score] {
                  return Outputs{{"packaged/sounds/" + score.name + ".ogg", EncodeVorbis(Perform(score))}};
                }});
    }
  }
}

}  // namespace marl::bake
