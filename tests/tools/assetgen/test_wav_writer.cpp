/*
 * Checks the WAV encoder byte by byte and the synthesised effects by length and loudness. The
 * helpers read little-endian numbers from the encoded string, the byte order WAV uses.
 */
#include "assetgen/audio/SoundSynth.h"
#include "assetgen/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>

using assetgen::WavWriter;

namespace {

std::uint32_t u32(const std::string& b, size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::int16_t s16(const std::string& b, size_t at)
{
    // The final cast restores the sign: bytes 01 80 make 0x8001, which is -32767.
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

TEST(WavWriter, WritesA16BitMonoPcmHeaderAndClipsSamples)
{
    std::string wav = WavWriter::encode({0.0f, 1.0f, -1.0f, 2.5f, -7.0f, 0.5f});
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(wav, 16), 16u);
    // Two 16-bit fields are read as one number, with the format in the low half and the channel
    // count in the high half.
    EXPECT_EQ(u32(wav, 20) & 0xFFFF, 1u);          // PCM
    EXPECT_EQ(u32(wav, 20) >> 16, 1u);             // mono
    EXPECT_EQ(u32(wav, 24), 22050u);
    EXPECT_EQ(u32(wav, 28), 44100u);               // bytes per second
    EXPECT_EQ(u32(wav, 32), 2u | (16u << 16));     // block align 2, 16 bits
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(wav, 40), 12u);
    // Samples are clipped to -1..1 and scaled by 32767, so -1 gives -32767, not -32768. 0.5 gives
    // 16383.5, which rounds to 16384.
    const std::int16_t want[] = {0, 32767, -32767, 32767, -32767, 16384};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(s16(wav, 44 + 2 * i), want[i]) << "sample " << i;
}

TEST(SoundSynth, EffectsHaveTheirLengthAndStayInRange)
{
    for (const char* style : {"click", "whoosh", "warp_rise", "zap", "explosion", "pickup", "coin", "refuse", "chime",
                              "success", "fail", "no-such-style"}) {
        // 0.3 seconds at 22050 samples a second is 6615. The unknown style must give an audible
        // sound too, not silence.
        auto samples = assetgen::SoundSynth::effect(style, 0.3, 1, style);
        EXPECT_EQ(samples.size(), 6615u) << style;
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f) << style;
        EXPECT_LE(peak, 0.81f) << style;
        // Starting from zero avoids a click when the sound begins.
        EXPECT_EQ(samples.front(), 0.0f) << style;
    }
}
