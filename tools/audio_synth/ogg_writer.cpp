#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "file_output.h"

namespace rb::synth {

namespace {

// Variable bit rate quality (-0.1..1): the lowest that keeps attacks from smearing into a clip's first sample.
constexpr float kQuality = 0.5f;
// A fixed stream serial keeps the output the same from build to build.
constexpr int kSerial = 0x52420001;
constexpr int kChunk = 1024;  // samples handed to the encoder at a time

// The encoder's state, released however the encoding ends.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  bool ready = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

bool WriteOgg(const std::filesystem::path& file, const Samples& samples, std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, kSampleRate, kQuality) != 0) {
    error = "cannot set up the Vorbis encoder for " + file.string();
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "ENCODER", "rollbound audio_synth");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, kSerial);
  e.ready = true;

  std::string out;
  ogg_page page;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  // The headers get pages of their own, as decoders expect.
  while (ogg_stream_flush(&e.stream, &page)) Append(out, page);

  std::size_t at = 0;
  for (bool last = false; !last;) {
    std::size_t count = std::min<std::size_t>(kChunk, samples.size() - at);
    if (count == 0) {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
      last = true;
    } else {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
      at += count;
    }
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page)) Append(out, page);
      }
    }
  }
  while (ogg_stream_flush(&e.stream, &page)) Append(out, page);

  return WriteFileBytes(file, out, error);
}

}  // namespace rb::synth
