#pragma once
// Video files as FFmpeg's own tools see them: what ffprobe counts in the one video stream
// and frame 1 as ffmpeg decodes it for a player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/ImageSurface.h"
#include "tests/support/TestSupport.h"

namespace bw::test {

inline bool HaveFfmpegTools() {
    int status = 0;
    RunCommand("ffprobe -version && ffmpeg -version", status);
    return status == 0;
}

// What ffprobe counts and reads in the file's one video stream.
struct TProbe {
    std::string codec;
    int width = 0, height = 0, frames = 0;
    std::string rate;
    std::string packetTimes;  // the packets' times in frames, one a line
};

inline std::string JsonValue(const std::string& json, const std::string& key) {
    const std::string quoted = "\"" + key + "\": ";
    const std::size_t at = json.find(quoted);
    if (at == std::string::npos) return {};
    std::size_t begin = at + quoted.size();
    const bool text = json[begin] == '"';
    if (text) ++begin;
    const std::size_t end = json.find_first_of(text ? "\"" : ",\n}", begin);
    return json.substr(begin, end - begin);
}

inline TProbe Probe(const std::string& path) {
    int status = 0;
    const std::string json =
        RunCommand("ffprobe -v error -count_frames -show_streams -of json '" + path + "'", status);
    EXPECT_EQ(status, 0) << json;
    TProbe probe;
    probe.codec = JsonValue(json, "codec_name");
    probe.width = std::atoi(JsonValue(json, "width").c_str());
    probe.height = std::atoi(JsonValue(json, "height").c_str());
    probe.frames = std::atoi(JsonValue(json, "nb_read_frames").c_str());
    probe.rate = JsonValue(json, "r_frame_rate");
    probe.packetTimes =
        RunCommand("ffprobe -v error -select_streams v:0 -show_entries packet=pts -of csv=p=0 '" + path + "'",
                         status);
    return probe;
}

// Frame 1 as ffmpeg decodes it for a player: its pixels top row first.
inline TPixelImage DecodedFirstFrame(const std::string& path, int width, int height) {
    int status = 0;
    const std::string bytes = RunCommand(
        "ffmpeg -v error -i '" + path + "' -frames:v 1 -f rawvideo -pix_fmt bgra - 2>/dev/null", status);
    TPixelImage image;
    if (status != 0 || bytes.size() != static_cast<std::size_t>(width) * height * 4) return image;
    image.Resize(width, height);
    std::memcpy(image.pixels.data(), bytes.data(), bytes.size());
    for (uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
    return image;
}

}  // namespace bw::test
