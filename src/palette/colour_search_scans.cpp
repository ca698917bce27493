/*
 * Packs palette entries into blocks of eight and finds the smallest key over a list of blocks with
 * SSE2 or AVX2 instructions. Callers pack once with AppendEntryBlocks, then pass the blocks to a
 * scan taken from SupportedScans or FastestScan. Entries and targets both go through LanePair, so
 * they carry the same factor of 16 and can be subtracted lane by lane. Off x86-64 the list of
 * scans is empty and FastestScan gives null.
 */
#include "palette/colour_search_scans.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <limits>

namespace {

// Two components times 16 as the low and high 16-bit halves of one lane.
std::uint32_t LanePair(std::int32_t low, std::int32_t high)
{
    // Narrowing to 16 bits before widening keeps a negative low half from spilling its sign into
    // the high one: (-1, 2) gives 0x0020FFF0.
    return std::uint32_t(std::uint16_t(16 * low)) | std::uint32_t(std::uint16_t(16 * high)) << 16;
}

#if defined(__x86_64__)

// The largest signed value, as the minimums compare signed lanes. A scan of no blocks returns it.
constexpr int kNoKeyYet = std::numeric_limits<std::int32_t>::max();

// SSE2 has no 32-bit minimum: choose by comparison.
__m128i MinSse2(__m128i a, __m128i b)
{
    const __m128i aSmaller = _mm_cmplt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(aSmaller, a), _mm_andnot_si128(aSmaller, b));
}

std::uint32_t SmallestLane(__m128i keys)
{
    // Swapping the 64-bit halves, then neighbouring lanes, leaves the minimum of all four in lane
    // 0.
    keys = MinSse2(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(1, 0, 3, 2)));
    keys = MinSse2(keys, _mm_shuffle_epi32(keys, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(keys));
}

template <class Lanes> __m128i LoadSse2(const Lanes& lanes, std::size_t half)
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(&lanes[4 * half]));
}

std::uint32_t NearestKeySse2(std::span<const EntryBlock> blocks, std::int32_t r, std::int32_t g, std::int32_t b)
{
    const __m128i targetRedGreen = _mm_set1_epi32(static_cast<int>(LanePair(r, g)));
    const __m128i targetBlue = _mm_set1_epi32(static_cast<int>(LanePair(b, 0)));
    __m128i best = _mm_set1_epi32(kNoKeyYet);
    for (const EntryBlock& block : blocks)
        for (std::size_t half = 0; half < 2; ++half) {
            const __m128i dRedGreen = _mm_sub_epi16(targetRedGreen, LoadSse2(block.redGreen, half));
            const __m128i dBlue = _mm_sub_epi16(targetBlue, LoadSse2(block.blue, half));
            // madd squares both 16-bit halves and adds them. Differences of 3 in red and 4 in
            // green give 48^2 + 64^2 = 6400 = 256 * 25; the low byte is clear, so OR with index 7
            // makes the key 6407.
            const __m128i distance = _mm_add_epi32(_mm_madd_epi16(dRedGreen, dRedGreen), _mm_madd_epi16(dBlue, dBlue));
            best = MinSse2(best, _mm_or_si128(distance, LoadSse2(block.index, half)));
        }
    return SmallestLane(best);
}

template <class Lanes> __attribute__((target("avx2"))) __m256i LoadAvx2(const Lanes& lanes)
{
    // The aligned load relies on EntryBlock's 32-byte alignment; each of its arrays fills exactly
    // 32 bytes.
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes.data()));
}

// The attribute allows AVX2 in this function alone, so it may be called only after DetectScans has
// found support.
__attribute__((target("avx2"))) std::uint32_t NearestKeyAvx2(std::span<const EntryBlock> blocks, std::int32_t r,
                                                             std::int32_t g, std::int32_t b)
{
    const __m256i targetRedGreen = _mm256_set1_epi32(static_cast<int>(LanePair(r, g)));
    const __m256i targetBlue = _mm256_set1_epi32(static_cast<int>(LanePair(b, 0)));
    __m256i best = _mm256_set1_epi32(kNoKeyYet);
    for (const EntryBlock& block : blocks) {
        const __m256i dRedGreen = _mm256_sub_epi16(targetRedGreen, LoadAvx2(block.redGreen));
        const __m256i dBlue = _mm256_sub_epi16(targetBlue, LoadAvx2(block.blue));
        const __m256i distance =
            _mm256_add_epi32(_mm256_madd_epi16(dRedGreen, dRedGreen), _mm256_madd_epi16(dBlue, dBlue));
        best = _mm256_min_epi32(best, _mm256_or_si256(distance, LoadAvx2(block.index)));
    }
    return SmallestLane(_mm_min_epi32(_mm256_castsi256_si128(best), _mm256_extracti128_si256(best, 1)));
}

#endif

std::vector<NamedScan> DetectScans()
{
    std::vector<NamedScan> scans;
#if defined(__x86_64__)
    // Every x86-64 processor has SSE2; AVX2 only some, so it is asked for.
    scans.push_back({"sse2", NearestKeySse2});
    // Added after SSE2 because FastestScan takes the last element.
    if (__builtin_cpu_supports("avx2"))
        scans.push_back({"avx2", NearestKeyAvx2});
#endif
    return scans;
}

} // namespace

std::size_t AppendEntryBlocks(const std::uint8_t* palette, std::span<const std::uint8_t> indices,
                              std::vector<EntryBlock>& blocks)
{
    // Rounded up: 9 entries make 2 blocks, the second holding the ninth entry and seven repeats of
    // the first. An empty list appends nothing.
    const std::size_t count = (indices.size() + 7) / 8;
    for (std::size_t first = 0; first < indices.size(); first += 8) {
        EntryBlock& block = blocks.emplace_back();
        for (std::size_t lane = 0; lane < 8; ++lane) {
            const std::uint8_t i = first + lane < indices.size() ? indices[first + lane] : indices[0];
            block.redGreen[lane] = LanePair(palette[3 * i], palette[3 * i + 1]);
            block.blue[lane] = LanePair(palette[3 * i + 2], 0);
            block.index[lane] = i;
        }
    }
    return count;
}

const std::vector<NamedScan>& SupportedScans()
{
    // Detection runs once, on first use; the returned reference stays valid afterwards.
    static const std::vector<NamedScan> scans = DetectScans();
    return scans;
}

NearestKeyScan FastestScan()
{
    const std::vector<NamedScan>& scans = SupportedScans();
    return scans.empty() ? nullptr : scans.back().scan;
}
