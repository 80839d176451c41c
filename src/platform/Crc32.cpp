// CRC-32: a byte-wise reference, slicing by eight, and folding with PCLMULQDQ.
#include "platform/Crc32.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WF_CRC_CLMUL 1
#endif

namespace crc32 {
namespace {

constexpr uint32_t kPoly = 0xEDB88320u;  // reflected 0x04C11DB7

// kTables[0] is the byte-wise table; kTables[k][b] is the sum of byte b
// followed by k zero bytes, so that eight bytes take eight look-ups at once.
constexpr std::array<std::array<uint32_t, 256>, 8> Make_tables() {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? kPoly ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (size_t k = 1; k < 8; ++k)
        for (size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}
constexpr auto kTables = Make_tables();

uint32_t Bytes(uint32_t c, const unsigned char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) c = kTables[0][(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c;
}

uint32_t Slices(uint32_t c, const unsigned char* p, size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; n >= 8; n -= 8, p += 8) {
            uint32_t lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + 4, 4);
            lo ^= c;
            c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^
                kTables[5][(lo >> 16) & 0xFF] ^ kTables[4][lo >> 24] ^ kTables[3][hi & 0xFF] ^
                kTables[2][(hi >> 8) & 0xFF] ^ kTables[1][(hi >> 16) & 0xFF] ^
                kTables[0][hi >> 24];
        }
    }
    return Bytes(c, p, n);
}

#ifdef WF_CRC_CLMUL
#define WF_CLMUL [[gnu::target("pclmul,sse4.1,ssse3")]]
WF_CLMUL inline __m128i Load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
// x folded 128 bits on with the constants k, and the next 16 bytes added.
WF_CLMUL inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

// Folds 64 bytes at a time into four 128-bit lanes, then into one, then
// reduces it to 32 bits (Barrett), with the constants x^n mod P of the
// reflected polynomial. `x1` is the first 16 bytes, the sum so far already
// added; `p` holds `blocks` more blocks of 16 bytes, at least three.
WF_CLMUL uint32_t Folded(__m128i x1, const unsigned char* p, size_t blocks) {
    alignas(16) static const uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const uint64_t poly[] = {0x01db710641, 0x01f7011641};
    __m128i x2 = Load(p), x3 = Load(p + 16), x4 = Load(p + 32);
    __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    p += 48;
    blocks -= 3;
    for (; blocks >= 4; blocks -= 4, p += 64) {
        x1 = Fold(x1, k, Load(p));
        x2 = Fold(x2, k, Load(p + 16));
        x3 = Fold(x3, k, Load(p + 32));
        x4 = Fold(x4, k, Load(p + 48));
    }
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    for (; blocks > 0; --blocks, p += 16) x1 = Fold(x1, k, Load(p));

    // 128 bits to 64.
    __m128i x = _mm_clmulepi64_si128(x1, k, 0x10);
    const __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x);
    k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x00), x);
    // Barrett reduction to 32.
    k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x10), mask);
    x = _mm_clmulepi64_si128(x, k, 0x00);
    x1 = _mm_xor_si128(x1, x);
    return uint32_t(_mm_extract_epi32(x1, 1));
}

// The sum left after n zero bytes from the starting sum: what a run of n
// bytes owes to the start alone. The sum is linear, so the sum of a run is
// this plus the sum from zero, which leading zero bytes leave as it is.
uint32_t Start_after_zeros(size_t n) {
    thread_local size_t last_n = SIZE_MAX;
    thread_local uint32_t last = 0;
    if (n != last_n) {
        uint32_t c = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) c = kTables[0][c & 0xFF] ^ (c >> 8);
        last_n = n;
        last = c;
    }
    return last;
}

// pshufb masks: the first 16 bytes moved up by s, zeros below.
alignas(16) constexpr auto kShift = [] {
    std::array<std::array<signed char, 16>, 16> m{};
    for (int s = 0; s < 16; ++s)
        for (int i = 0; i < 16; ++i) m[size_t(s)][size_t(i)] = i < s ? -1 : (signed char)(i - s);
    return m;
}();

// Runs of n bytes, at least 64, into sums (before the final inversion).
// One whose length is no multiple of 16 is read as if zero bytes came
// first, up to the next multiple, from a sum of zero; the starting sum's
// share is added at the end.
WF_CLMUL void Folded_runs(const unsigned char* p, size_t stride, size_t n, size_t count,
                          uint32_t* sums) {
    const size_t pad = (16 - n % 16) % 16;
    if (pad == 0) {
        const __m128i start = _mm_cvtsi32_si128(int(0xFFFFFFFFu));
        for (size_t r = 0; r < count; ++r, p += stride)
            sums[r] = Folded(_mm_xor_si128(Load(p), start), p + 16, n / 16 - 1);
        return;
    }
    const __m128i shift = _mm_load_si128(reinterpret_cast<const __m128i*>(kShift[pad].data()));
    const uint32_t start = Start_after_zeros(n);
    const size_t blocks = (n + pad) / 16 - 1;
    for (size_t r = 0; r < count; ++r, p += stride)
        sums[r] = Folded(_mm_shuffle_epi8(Load(p), shift), p + 16 - pad, blocks) ^ start;
}

bool Has_clmul() {
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1") &&
                            __builtin_cpu_supports("ssse3");
    return has;
}
#endif

}  // namespace

namespace {

// x ^= the run at p, size bytes, x as long as a run.
void Add_run(unsigned char* x, const unsigned char* p, size_t size) {
    size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        uint64_t a, b;
        std::memcpy(&a, x + k, 8);
        std::memcpy(&b, p + k, 8);
        a ^= b;
        std::memcpy(x + k, &a, 8);
    }
    for (; k < size; ++k) x[k] ^= p[k];
}

#ifdef WF_CRC_CLMUL
// The runs added up 256 bytes at a time in eight registers, the rest of
// each run (fewer than 32 bytes) in words, the last of them ending with the
// run: it may cover bytes a word before it covers too, each word holds the
// sum of its own bytes.
[[gnu::target("avx2")]] void Add_runs_256(unsigned char* x, const unsigned char* p, size_t size,
                                          size_t count) {
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0,
            a7 = a0;
    const size_t rest = size - 256, words = rest / 8;
    uint64_t t[4] = {}, last = 0;
#define WF_LOAD(at) _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at))
    for (size_t r = 0; r < count; ++r, p += size) {
        a0 = _mm256_xor_si256(a0, WF_LOAD(p));
        a1 = _mm256_xor_si256(a1, WF_LOAD(p + 32));
        a2 = _mm256_xor_si256(a2, WF_LOAD(p + 64));
        a3 = _mm256_xor_si256(a3, WF_LOAD(p + 96));
        a4 = _mm256_xor_si256(a4, WF_LOAD(p + 128));
        a5 = _mm256_xor_si256(a5, WF_LOAD(p + 160));
        a6 = _mm256_xor_si256(a6, WF_LOAD(p + 192));
        a7 = _mm256_xor_si256(a7, WF_LOAD(p + 224));
        for (size_t w = 0; w < words; ++w) {
            uint64_t v;
            std::memcpy(&v, p + 256 + 8 * w, 8);
            t[w] ^= v;
        }
        uint64_t v;
        std::memcpy(&v, p + size - 8, 8);
        last ^= v;
    }
#undef WF_LOAD
    __m256i* out = reinterpret_cast<__m256i*>(x);
    _mm256_storeu_si256(out, a0);
    _mm256_storeu_si256(out + 1, a1);
    _mm256_storeu_si256(out + 2, a2);
    _mm256_storeu_si256(out + 3, a3);
    _mm256_storeu_si256(out + 4, a4);
    _mm256_storeu_si256(out + 5, a5);
    _mm256_storeu_si256(out + 6, a6);
    _mm256_storeu_si256(out + 7, a7);
    std::memcpy(x + 256, t, 8 * words);
    if (rest > 0) std::memcpy(x + size - 8, &last, 8);
}

bool Has_avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

bool All_sealed(const char* first, size_t size, size_t count) {
    if (size <= 4 || size > 4096) return false;
    unsigned char x[4096] = {};
    const auto* p = reinterpret_cast<const unsigned char*>(first);
#ifdef WF_CRC_CLMUL
    if (size >= 256 && size < 288 && Has_avx2()) {
        Add_runs_256(x, p, size, count);
    } else
#endif
    {
        for (size_t r = 0; r < count; ++r, p += size) Add_run(x, p, size);
    }
    // A sealed run sums to the residue; a run of zeros to its own figure.
    static const uint32_t kResidue = [] {
        unsigned char m[5] = {0};
        const uint32_t c = Of(std::string_view(reinterpret_cast<const char*>(m), 1));
        for (int i = 0; i < 4; ++i) m[1 + i] = static_cast<unsigned char>(c >> (8 * i));
        return Of(std::string_view(reinterpret_cast<const char*>(m), 5));
    }();
    thread_local size_t zeros_size = 0;
    thread_local uint32_t zeros_sum = 0;
    if (zeros_size != size) {
        const std::string z(size, '\0');
        zeros_sum = Of(z);
        zeros_size = size;
    }
    const uint32_t want = (count % 2 ? kResidue : 0) ^ ((count + 1) % 2 ? zeros_sum : 0);
    return Of(std::string_view(reinterpret_cast<const char*>(x), size)) == want;
}

uint32_t Bytewise(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    return Bytes(0xFFFFFFFFu, p, s.size()) ^ 0xFFFFFFFFu;
}

uint32_t By_tables(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    return Slices(0xFFFFFFFFu, p, s.size()) ^ 0xFFFFFFFFu;
}

uint32_t Of(std::string_view s) {
    uint32_t sum;
    Of_each(s.data(), s.size(), s.size(), 1, &sum);
    return sum;
}

void Of_each(const char* first, size_t stride, size_t size, size_t count, uint32_t* sums) {
    const auto* p = reinterpret_cast<const unsigned char*>(first);
#ifdef WF_CRC_CLMUL
    if (size >= 64 && Has_clmul()) {
        Folded_runs(p, stride, size, count, sums);
        for (size_t r = 0; r < count; ++r) sums[r] ^= 0xFFFFFFFFu;
        return;
    }
#endif
    for (size_t r = 0; r < count; ++r, p += stride)
        sums[r] = Slices(0xFFFFFFFFu, p, size) ^ 0xFFFFFFFFu;
}

}  // namespace crc32
